/*
 * Lists, opens, creates, changes and deletes the classes of a file geodatabase, mostly through
 * GDAL, and supplies what GDAL leaves out. Each change runs inside a GeodatabaseEdit that ends
 * with Commit; an error thrown earlier skips the Commit. Aliases and metadata are changed in the
 * class's row of the items table, which UpdateItem finds with FindItem and rewrites. For reading,
 * GeodatabaseClass opens a GDAL layer, and Refine corrects the resulting description from the
 * table itself.
 */
#include "platform/data/storage/FileGeodatabase.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/data/XmlText.h"
#include "platform/data/storage/Format.h"
#include "platform/data/storage/GeodatabaseEdit.h"
#include "platform/data/storage/GeodatabaseTable.h"
#include "platform/data/storage/OgrTranslation.h"
#include "platform/os/Files.h"
#include "platform/os/Numbers.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using Change = GeodatabaseEdit::Change;

/// The row of the items table that describes a class or a feature dataset.
OGRFeatureUniquePtr FindItem(OGRLayer& items, const std::string& name, const char* definitionKind,
                             const std::string& subject) {
  // Reads on from the layer's current position, so the layer should be freshly opened. The name
  // alone does not decide: the definition must also contain the kind asked for, which tells a
  // class from a feature dataset.
  while (OGRFeatureUniquePtr item{items.GetNextFeature()}) {
    if (EqualsNoCase(item->GetFieldAsString("Name"), name) &&
        ContainsNoCase(item->GetFieldAsString("Definition"), definitionKind)) {
      return item;
    }
  }
  throw DataError("write", subject, "The geodatabase's catalog lacks '" + name + "'.");
}

void CreateField(OGRLayer& layer, const Field& field, const std::string& subject) {
  const GdalWatch watch("add a field to", subject);
  const int count = layer.GetLayerDefn()->GetFieldCount();
  // FALSE asks the driver to refuse a field that it cannot create exactly, and not to settle for a
  // similar one.
  watch.Check(layer.CreateField(OgrFieldOf(field).get(), /*bApproxOK=*/FALSE) == OGRERR_NONE);
  const OGRFeatureDefn& definition = *layer.GetLayerDefn();
  // Success does not prove that the name was kept, as a driver may alter one it does not accept.
  // The old count is the index of the new field, whose name must match to the letter.
  if (definition.GetFieldCount() == count ||
      definition.GetFieldDefn(count)->GetNameRef() != field.name) {
    throw DataError("add a field to", subject, "'" + field.name + "' is not a name for a field.");
  }
}

/// Gives a new class the coordinate system and the storage grid of its feature dataset.
void JoinFeatureDataset(const Workspace& workspace, const std::string& featureDataset,
                        GeometryDefinition& shape, CPLStringList& options) {
  const OpenLayer items(OpenDataset(workspace.path(), kFileGeodatabaseDriver, Access::kRead, true),
                        GeodatabaseTable::kItems);
  const auto item = FindItem(*items.layer, featureDataset, "DEFeatureDataset", workspace.path());
  const CPLXMLTreeCloser definition(CPLParseXMLString(item->GetFieldAsString("Definition")));
  // The "=" extends the search to the siblings of the first node, so that an XML declaration at
  // the top does not hide the root element.
  const CPLXMLNode* system = CPLSearchXMLNode(definition.get(), "=SpatialReference");

  shape.spatialReference = SpatialReference::FromWkt(CPLGetXMLValue(system, "WKT", ""));
  // The lookup ignores case, so the option takes the catalog's spelling and not the caller's.
  options.SetNameValue("FEATURE_DATASET", item->GetFieldAsString("Name"));
  for (const char* setting : {"XOrigin", "YOrigin", "XYScale", "XYTolerance"}) {
    // Option names ignore case, so these replace the XORIGIN, YORIGIN and XYSCALE that
    // CreationOptions took from the field's own domain. A setting that the feature dataset lacks
    // comes as null, which removes the option.
    options.SetNameValue(setting, CPLGetXMLValue(system, setting, nullptr));
  }
}

// The identifier and the shape field are named through options, because they come into being with
// the layer and not through CreateField. The grid is set only for a coordinate system that has a
// domain.
CPLStringList CreationOptions(const FeatureClassDefinition& definition) {
  CPLStringList options;
  if (!definition.configurationKeyword.empty()) {
    options.SetNameValue("CONFIGURATION_KEYWORD", definition.configurationKeyword.c_str());
  }
  for (const Field& field : definition.fields) {
    if (field.type == FieldType::kOID) options.SetNameValue("FID", field.name.c_str());
    if (field.type != FieldType::kGeometry) continue;
    options.SetNameValue("GEOMETRY_NAME", field.name.c_str());
    if (const auto& system = field.geometry.spatialReference; system && system->domain()) {
      options.SetNameValue("XORIGIN", InvariantNumberText(system->domain()->xMin).c_str());
      options.SetNameValue("YORIGIN", InvariantNumberText(system->domain()->yMin).c_str());
      // The scale is the number of grid steps per unit: a resolution of 0.0001 gives 10000.
      options.SetNameValue("XYSCALE",
                           InvariantNumberText(1 / system->domain()->resolution).c_str());
    }
  }
  return options;
}

/// GDAL gives the shape and the identifier field no alias: neither in the table's description of
/// its fields, nor in the class's definition in the items table.
std::vector<const Field*> AliasesLeftOut(const Fields& fields) {
  // The pointers lead into `fields`, which must outlive the result and stay unchanged.
  std::vector<const Field*> leftOut;
  for (const Field& field : fields) {
    const bool isLeading = field.type == FieldType::kGeometry || field.type == FieldType::kOID;
    if (isLeading && !field.alias.empty() && field.alias != field.name) leftOut.push_back(&field);
  }
  return leftOut;
}

/// Puts each alias after its field's name in the definition, on a line of its own as the
/// definition has it for the other fields.
std::string WithAliases(std::string definition, const std::vector<const Field*>& fields,
                        const std::string& subject) {
  // Searching from the start of the field list keeps a name tag further up from being taken for a
  // field's.
  const size_t list = definition.find("<GPFieldInfoExs");
  for (const Field* field : fields) {
    const std::string name = "<Name>" + EscapeXml(field->name) + "</Name>";
    const size_t at = list == std::string::npos ? list : definition.find(name, list);
    if (at == std::string::npos) {
      throw DataError("write", subject, "Its definition lacks the field '" + field->name + "'.");
    }
    // Copies what stands before the name tag on its line, so a tag indented by four spaces gets an
    // alias line indented by four. On the first line rfind finds nothing, and npos + 1 gives 0,
    // the start of the text.
    const size_t line = definition.rfind('\n', at) + 1;
    definition.insert(at + name.size(), "\n" + definition.substr(line, at - line) + "<AliasName>" +
                                            EscapeXml(field->alias) + "</AliasName>");
  }
  return definition;
}

/// Rewrites one column of a class's row in the items table.
void UpdateItem(const std::string& geodatabase, const std::string& name, const char* column,
                const std::function<std::string(const std::string&)>& change,
                const std::string& subject) {
  GeodatabaseEdit edit(geodatabase, GeodatabaseTable::kItems, Change::kUpdateRows, {column});
  OGRFeatureUniquePtr item = FindItem(edit.layer(), name, "DEFeatureClassInfo", subject);
  item->SetField(column, change(item->GetFieldAsString(column)).c_str());
  const GdalWatch watch("write", subject);
  watch.Check(edit.layer().SetFeature(item.get()) == OGRERR_NONE);
  // The feature refers to its layer's definition, so it is freed before the edit ends.
  item.reset();
  edit.Commit();
}

// Has no state: each method opens what it needs, so one shared instance serves all callers.
class FileGeodatabase final : public Format {
 public:
  std::vector<DatasetName> List(const std::string& path) const override {
    return ListGeodatabase(*OpenDataset(path, kFileGeodatabaseDriver));
  }

  std::shared_ptr<StoredClass> Open(const Workspace& workspace,
                                    const std::string& name) const override {
    return std::make_shared<GeodatabaseClass>(workspace, name);
  }

  void Create(const Workspace& workspace, const FeatureClassDefinition& definition) const override {
    // A copy, because JoinFeatureDataset replaces the shape's coordinate system with that of the
    // feature dataset.
    Fields fields = definition.fields;
    CPLStringList options = CreationOptions(definition);
    if (!definition.featureDataset.empty()) {
      JoinFeatureDataset(workspace, definition.featureDataset,
                         std::ranges::find(fields, FieldType::kGeometry, &Field::type)->geometry,
                         options);
    }
    GeodatabaseEdit edit(workspace.path(), definition.name, Change::kCreateTable);
    const GdalWatch watch("create", edit.subject());
    OGRLayer* layer = CreateLayer(edit.dataset(), definition.name, fields, options);
    watch.Check(layer != nullptr);
    // The driver may alter a name that it does not accept; the class would then exist under a name
    // the caller does not know.
    if (layer->GetName() != definition.name) {
      throw DataError("create", edit.subject(), "That is not a name for a geodatabase's class.");
    }
    for (const Field& field : fields) {
      if (field.type == FieldType::kGeometry || field.type == FieldType::kOID) continue;
      CreateField(*layer, field, edit.subject());
    }
    const std::vector<const Field*> leftOut = AliasesLeftOut(fields);
    // The aliases are written straight into the table's files, after the last field is created and
    // before the class has any rows. The GDAL layer is not used from here on.
    if (!leftOut.empty()) {
      const fs::path& copy = edit.ReleaseCopy();
      GeodatabaseTable table(copy, GeodatabaseTable::StemOf(copy, definition.name));
      for (const Field* field : leftOut) {
        table.SetAliasOfEmptyTable(field->name, field->type, field->alias);
      }
    }
    edit.Commit();
    if (leftOut.empty()) return;
    const std::string subject = edit.subject();
    // Needs a second edit after the first is committed, since UpdateItem opens the geodatabase by
    // its path and must find the new class's row there.
    UpdateItem(
        workspace.path(), definition.name, "Definition",
        [&](const std::string& stored) { return WithAliases(stored, leftOut, subject); }, subject);
  }

  void Delete(const Workspace& workspace, const std::string& name) const override {
    GeodatabaseEdit edit(workspace.path(), name, Change::kDeleteTable);
    // DeleteLayer wants an index, so the layer is looked up by its address. If it were not found,
    // the index would equal the layer count, which GDAL refuses.
    const OGRLayer* layer = &edit.layer();
    int index = 0;
    while (index < edit.dataset().GetLayerCount() && edit.dataset().GetLayer(index) != layer)
      ++index;
    const GdalWatch watch("delete", edit.subject());
    watch.Check(edit.dataset().DeleteLayer(index) == OGRERR_NONE);
    edit.Commit();
  }
};

}  // namespace

const Format& FileGeodatabaseFormat() {
  static const FileGeodatabase format;
  return format;
}

OpenLayer GeodatabaseClass::Open() const {
  return {OpenDataset(workspace().path(), kFileGeodatabaseDriver), browseName()};
}

void GeodatabaseClass::Refine(Description& description) const {
  const GeodatabaseTable table(workspace().path(),
                               GeodatabaseTable::StemOf(workspace().path(), browseName()));
  for (Field& field : description.fields) {
    for (FieldType type :
         {FieldType::kRaster, FieldType::kGUID, FieldType::kGlobalID, FieldType::kXML}) {
      // Only a field without a length is looked up in the table; one with a length keeps the type
      // it was read with.
      if (field.length == 0 && table.HasField(field.name, type)) field.type = type;
    }
    // GDAL reads no alias of the identifier and the shape field.
    if (field.type != FieldType::kOID && field.type != FieldType::kGeometry) continue;
    const std::optional<std::string> alias = table.AliasOf(field.name, field.type);
    // A missing or empty alias leaves the description's own in place.
    if (alias && !alias->empty()) field.alias = *alias;
  }
}

bool GeodatabaseClass::CanEdit() const {
  // Resolves links and relative parts first: the parent of a bare relative name would be empty,
  // and that of a link would be the folder that holds the link.
  const fs::path folder = fs::weakly_canonical(workspace().path());
  const std::string stem = GeodatabaseTable::StemOf(folder, browseName());
  return IsWritable(folder) && IsWritable(folder.parent_path()) &&
         IsWritable(folder / (stem + ".gdbtable"));
}

void GeodatabaseClass::AddFields(const Fields& fields) {
  RequireNewFields(fields);
  GeodatabaseEdit edit(workspace().path(), browseName(), Change::kAddField);
  // All fields share one edit, so an error in the last one leaves the earlier ones uncommitted
  // too. Reload follows the commit, when the new fields can be read.
  for (const Field& field : fields) CreateField(edit.layer(), field, edit.subject());
  edit.Commit();
  Reload();
}

// Asks with a special statement of the driver, which returns the text that WriteMetadata stores in
// the Documentation column.
std::string GeodatabaseClass::ReadMetadata() const {
  return AskDriver(*OpenDataset(workspace().path(), kFileGeodatabaseDriver), "GetLayerMetadata",
                   browseName());
}

void GeodatabaseClass::WriteMetadata(const std::string& xml) {
  RequireEditable();
  // The new text replaces the old one whole, so the function ignores what it is given.
  UpdateItem(
      workspace().path(), browseName(), "Documentation", [&](const std::string&) { return xml; },
      Path());
}

}  // namespace vantorel
