/*
 * Gives metadata tests a shapefile with one plot and direct access to the metadata file beside it.
 * Store and Stored handle the raw bytes, past the functions under test, while Texts looks values
 * up by dataset path.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "metadata/Metadata_Functions.h"
#include "support/MapFixture.h"
#include "support/Ui.h"

namespace vantorel::test {

// Most parts have one digit, so missing zeros in a written date or time would show.
inline constexpr DateTime kMoment{2013, 4, 5, 9, 3, 7};
inline const NewLayer kPlots{
    "Point", {"PlotID:Integer", "Stand:String(10)"}, {{PointWkt(1, 2), {"1", "A"}}}};

/// A shapefile of plots, without metadata at first.
class MetadataFixture : public MapFixture {
 protected:
  // Store("") is not the same as no file: it leaves an empty root element, whereas opening a
  // dataset without metadata creates a document with content of its own.
  void Store(const std::string& elements) { WriteBytes(xmlPath, Document(elements)); }
  static std::string Document(const std::string& elements) {
    return "<metadata>" + elements + "</metadata>";
  }
  std::string Stored() const { return ReadBytes(xmlPath); }
  std::vector<std::string> Texts(const std::string& xpath) const {
    return MetadataTexts(plots.Path(), "/metadata/" + xpath);
  }

  User user;
  FeatureClass& plots = AddLayer("Plots.shp", kPlots)->featureClass();
  const std::string xmlPath = folder / "Plots.shp.xml";
};

}  // namespace vantorel::test
