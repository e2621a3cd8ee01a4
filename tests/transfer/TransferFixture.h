#pragma once

#include <string>
#include <vector>

#include "support/ToolFixture.h"
#include "transfer/TransferFunctions.h"

namespace vantorel::test {

inline constexpr std::nullopt_t kNull = std::nullopt;
inline constexpr char kShapefile[] = "Plots.shp";
inline constexpr char kGeodatabase[] = "Inventory.gdb/Plots";

/// Square stands in a row, a plot in each, and one more plot outside them all.
class TransferFixture : public ToolFixture {
 protected:
  using Cells = std::vector<Cell>;

  /// The first field is the stand ID and the others are the additional ones.
  void GivenStands(const std::vector<std::string>& fields, const std::vector<Cells>& rows,
                   const std::string& name = "Inventory.gdb/Stands") {
    NewLayer stands{"Polygon", fields};
    for (const Cells& cells : rows) {
      const double west = 100.0 * stands.rows.size();
      stands.rows.push_back({BoxWkt(west, 0, west + 100, 100), cells});
    }
    UseStands(AddLayer(name, stands));
  }

  void UseStands(const FeatureLayerPtr& layer) {
    const Fields& fields = layer->featureClass().fields();
    request.standLayer = layer;
    request.standIdField = fields.at(FeatureClass::kFirstAttribute);
    request.additionalFields.assign(fields.begin() + FeatureClass::kFirstAttribute + 1,
                                    fields.end());
  }

  /// Every plot has the same `cells`. The stand ID is to be cloned.
  void GivenPlots(const std::string& name,
                  const std::vector<std::string>& fields = {"Plot:Integer"},
                  const Cells& cells = {}) {
    NewLayer plots{"Point", fields};
    for (int i = 0; i <= request.standLayer->featureClass().FeatureCount(); ++i) {
      plots.rows.push_back({PointWkt(100.0 * i + 50, 50), cells});
    }
    request.pointLayer = AddLayer(name, plots);
    request.pointIdField.reset();
  }

  void ChooseIdField(const std::string& name) {
    const FeatureClass& plots = request.pointLayer->featureClass();
    request.pointIdField = plots.fields().at(plots.FieldIndex(name));
  }

  std::string Transfer() { return ImportStandIDValues(context, request); }

  std::string PlotsPath() const { return request.pointLayer->featureClass().Path(); }
  StoredLayer Plots() const { return ReadLayer(PlotsPath()); }

  StandTransferParameters request;
};

}  // namespace vantorel::test
