/*
 * Declares a modifiable view of a document's transformations, in which vectors hold the objects
 * and widgets show their texts in the same order.
 */
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/app/MapDocument.h"

namespace vantorel::host {

/// Lists, sets and removes the map's geographic transformations. A change holds at once.
class TransformationsDialog : public QDialog {
 public:
  TransformationsDialog(MapDocument& document, QWidget* parent);

 private:
  void LayOut();
  void ListInUse();
  void ListCandidates();
  void SetCandidate();
  void RemoveSelected();
  void MapChanged();

  // The dialog edits this document in place, so the document must outlive it.
  MapDocument& document_;
  // Set once by the constructor; an index in from_ or to_ is an index here.
  std::vector<SpatialReferencePtr> systems_;
  // Cleared and refilled together with inUseList_.
  std::vector<GeoTransformationPtr> inUse_;
  std::vector<GeoTransformationPtr> candidates_;

  // The widgets are children of the dialog, and Qt deletes them with it.
  QListWidget* inUseList_ = new QListWidget(this);
  QPushButton* remove_ = new QPushButton("&Remove", this);
  QComboBox* from_ = new QComboBox(this);
  QComboBox* to_ = new QComboBox(this);
  QComboBox* candidateList_ = new QComboBox(this);
  QPushButton* set_ = new QPushButton("&Set", this);
};

}  // namespace vantorel::host
