#pragma once

#include <memory>
#include <vector>

#include "platform/data/FeatureClass.h"
#include "platform/data/storage/Gdal.h"

namespace vantorel {

/// What the feature classes of all formats share: they are read through GDAL, and nothing stays
/// open between calls.
class StoredClass : public FeatureClass {
 public:
  std::unique_ptr<SearchCursor> Search(const Query& query = {}) const override;

  void Reload() override;

  /// The class as it is stored now. Throws when its fields are no longer those of fields().
  OpenLayer OpenUnchanged() const;

  /// Throws unless the class can be edited and these fields can be written.
  void RequireEditable(const std::vector<int>& fieldIndexes = {}) const;
  /// Throws unless the class can be edited and would not have a name twice with these fields.
  void RequireNewFields(const Fields& added) const;
  /// Throws unless it is a class of points.
  void RequirePoints() const;

 protected:
  using FeatureClass::FeatureClass;

  virtual OpenLayer Open() const = 0;
  /// Adds what the format knows better than GDAL tells.
  virtual void Refine(Description& description) const = 0;
  /// False when GDAL yields features in any order, and cannot be trusted to find one by its
  /// identifier.
  virtual bool IsOrderedById() const { return true; }

 private:
  /// Where GDAL has the field; -1 for the identifier and the shape.
  std::vector<int> ogrFields_;
};

/// Throws unless a writing cursor was handed as many values as it has fields.
void RequireOneValueEach(std::span<const Value> values, size_t fieldCount);

/// The end of a writing cursor's life, the same for every format.
template <class Cursor>
class StagedCursor : public Cursor {
 public:
  void Flush() override { flushed_ = true; }

  void Close() override {
    RequireOpen();
    closed_ = true;
    Commit();
    class_->Reload();
  }

 protected:
  explicit StagedCursor(StoredClass& featureClass)
      : class_(featureClass.shared_from_this(), &featureClass) {}

  const StoredClass& featureClass() const { return *class_; }

  void RequireOpen() const {
    if (closed_) throw DataError("write", class_->Path(), "The cursor is closed.");
  }

  void RequireCurrentFeature(bool hasOne) const {
    if (!hasOne) throw DataError("write", class_->Path(), "The cursor stands on no feature.");
  }

  /// For the destructor of the final class, while Commit can still be called.
  void CloseIfFlushed() noexcept {
    try {
      if (flushed_ && !closed_) Close();
    } catch (...) {
      // Another error is on its way up already, and the class is as it was.
    }
  }

  virtual void Commit() = 0;

 private:
  std::shared_ptr<StoredClass> class_;
  bool flushed_ = false;
  bool closed_ = false;
};

}  // namespace vantorel
