/*
 * Writes a map document as JSON and reads it back. Writing gathers the layers, both transformation
 * sets, the spatial reference and the extensions' streams into one object and replaces the file
 * with its text. Reading checks the format mark first, then rebuilds the same parts through typed
 * accessors that throw on a missing or mistyped member; ReadDocumentFile turns such an error into
 * one that names the file. Transformations that the registry lacks are carried beside their set,
 * so that saving does not lose them.
 */
#include "platform/app/DocumentFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <filesystem>

#include "platform/os/Error.h"
#include "platform/os/Files.h"
#include "platform/os/Overloaded.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

constexpr char kFormat[] = "Vantorel map 1";

QString Json(const std::string& text) { return QString::fromStdString(text); }

/// Without links, as far as the path exists and can be entered.
fs::path Resolved(const fs::path& path) {
  std::error_code failure;
  const fs::path resolved = fs::weakly_canonical(path, failure);
  return failure ? path : resolved;
}

/// Resolved, so that ".." in a layer's path means the same however the document is reached.
fs::path FolderOf(const std::string& documentPath) { return Resolved(documentPath).parent_path(); }

// Writing

/// As text, because JSON's numbers know neither infinity nor the sign of zero.
QString ExactText(double number) {
  // Without a precision, to_chars writes the shortest text that reads back as the same double. The
  // longest, such as -2.2250738585072014e-308, takes 24 characters, so 32 are enough.
  char buffer[32];
  return Json({buffer, std::to_chars(buffer, std::end(buffer), number).ptr});
}

// The member's name records the type, which keeps the integer 1, {"integer": 1}, apart from the
// double 1, {"double": "1"}. ReadVariant must know the same four names.
QJsonObject ToJson(const VariantStream::Variant& value) {
  return std::visit(Overloaded{[](const std::string& text) {
                                 return QJsonObject({{"text", Json(text)}});
                               },
                               [](std::int32_t number) {
                                 return QJsonObject({{"integer", number}});
                               },
                               [](double number) {
                                 return QJsonObject({{"double", ExactText(number)}});
                               },
                               [](bool flag) {
                                 return QJsonObject({{"boolean", flag}});
                               }},
                    value);
}

QJsonObject StreamsToJson(const std::map<std::string, VariantStream>& streams) {
  QJsonObject json;
  for (const auto& [id, stream] : streams) {
    QJsonArray values;
    for (const VariantStream::Variant& value : stream.values()) values.append(ToJson(value));
    json[Json(id)] = values;
  }
  return json;
}

// Reading finds a known transformation by its code alone; the name matters for an entry that the
// registry lacks.
QJsonObject ToJson(const StoredTransformation& stored) {
  return {{"code", stored.code},
          {"name", Json(stored.name)},
          {"reverse", stored.direction == TransformDirection::kReverse}};
}

/// The set's entries in their order, then those of the same set that the registry lacks.
QJsonArray SetToJson(const TransformationSet& set,
                     const std::vector<StoredTransformation>& unknownOfSet) {
  QJsonArray json;
  for (const auto& [transformation, direction] : set.pairs()) {
    json.append(
        ToJson(StoredTransformation{transformation->code, transformation->name, direction}));
  }
  for (const auto& unknown : unknownOfSet) json.append(ToJson(unknown));
  return json;
}

// Data below the folder keep their path as it stands, links included: "/maps/roads/a.shp" in
// "/maps" gives "roads/a.shp". For other data the parent folder is resolved first, because the
// document's folder is resolved too and ".." steps between them must match; that gives, say,
// "../data/a.shp". The file's own name is never resolved. Where no relative path exists, as
// between two drives, the path stays absolute.
std::string RelativePath(const fs::path& data, const fs::path& folder) {
  if (const fs::path below = data.lexically_relative(folder);
      !below.empty() && *below.begin() != "..") {
    return below;
  }
  return (Resolved(data.parent_path()) / data.filename()).lexically_proximate(folder);
}

QJsonArray LayersToJson(const Map& map, const fs::path& folder) {
  QJsonArray json;
  for (const LayerPtr& layer : map.AllLayers()) {
    // Layers of other kinds are left out of the file without an error.
    if (const auto* features = dynamic_cast<const FeatureLayer*>(layer.get())) {
      json.append(QJsonObject{{"name", Json(layer->name())},
                              {"path", Json(RelativePath(features->dataPath(), folder))},
                              {"visible", layer->visible}});
    }
  }
  return json;
}

// Reading

Error Damage(const std::string& what) { return {ErrorNumber::kTypeMismatch, what}; }
Error BadMember(const QString& key) {
  return Damage("\"" + key.toStdString() + "\" is missing or has a bad value.");
}

// A missing key, or a value that is no object, yields Undefined, so the one type check covers
// these cases as well.
QJsonValue Member(const QJsonValue& object, const QString& key, QJsonValue::Type type) {
  const QJsonValue member = object[key];
  if (member.type() != type) throw BadMember(key);
  return member;
}

QJsonArray List(const QJsonValue& object, const QString& key) {
  return Member(object, key, QJsonValue::Array).toArray();
}

std::string Text(const QJsonValue& object, const QString& key) {
  return Member(object, key, QJsonValue::String).toString().toStdString();
}

bool Flag(const QJsonValue& object, const QString& key) {
  return Member(object, key, QJsonValue::Bool).toBool();
}

std::int32_t Integer(const QJsonValue& object, const QString& key) {
  const QJsonValue number = Member(object, key, QJsonValue::Double);
  // toInt gives 0 for a number that is not whole or does not fit an int, so 2.5 and 3000000000
  // both differ from their double and are refused.
  if (number.toInt() != number.toDouble()) throw BadMember(key);
  return number.toInt();
}

double ExactNumber(const QJsonValue& object, const QString& key) {
  const std::string text = Text(object, key);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use; comparing with the end refuses "1.5x",
  // and an empty text fails by its error code.
  if (failure != std::errc() || stop != end) throw BadMember(key);
  return number;
}

VariantStream::Variant ReadVariant(const QJsonValue& json) {
  const QJsonObject typed = json.toObject();
  if (typed.contains("integer")) return Integer(json, "integer");
  if (typed.contains("double")) return ExactNumber(json, "double");
  if (typed.contains("boolean")) return Flag(json, "boolean");
  // Also the way out for a value with no known type name or that is no object: Text then throws.
  return Text(json, "text");
}

std::map<std::string, VariantStream> ReadStreams(const QJsonObject& json) {
  std::map<std::string, VariantStream> streams;
  for (const QString& id : json.keys()) {
    // Created before its values are read, so an identifier with an empty list still has a stream.
    VariantStream& stream = streams[id.toStdString()];
    for (const QJsonValue value : List(json, id)) stream.Write(ReadVariant(value));
  }
  return streams;
}

/// Each entry goes into the set, or among the set's unknown ones when the registry lacks its code.
void ReadSet(const QJsonArray& json, TransformationSet& set,
             std::vector<StoredTransformation>& unknownOfSet) {
  for (const QJsonValue entry : json) {
    const StoredTransformation stored{
        Integer(entry, "code"), Text(entry, "name"),
        Flag(entry, "reverse") ? TransformDirection::kReverse : TransformDirection::kForward};
    if (const GeoTransformationPtr known = FindPredefinedTransformation(stored.code)) {
      set.Set(stored.direction, known);
    } else {
      unknownOfSet.push_back(stored);
    }
  }
}

// Data that cannot be opened do not fail the whole document: the layer keeps its name and path
// without a feature class. Errors of other types pass through.
LayerPtr OpenOrBrokenLayer(const std::string& name, const std::string& path) {
  try {
    return std::make_shared<FeatureLayer>(OpenFeatureClass(path), name);
  } catch (const Error&) {
    return std::make_shared<FeatureLayer>(name, path);
  }
}

std::vector<LayerPtr> ReadLayers(const QJsonArray& json, const fs::path& folder) {
  std::vector<LayerPtr> layers;
  for (const QJsonValue entry : json) {
    // Undoes RelativePath: "../data/a.shp" in "/maps" becomes "/data/a.shp". An absolute path
    // replaces the folder when joined, so it comes through as it was.
    const fs::path data = (folder / Text(entry, "path")).lexically_normal();
    layers.push_back(OpenOrBrokenLayer(Text(entry, "name"), data));
    layers.back()->visible = Flag(entry, "visible");
  }
  return layers;
}

// JSON null stands for no system and an empty text for the unknown one. A missing key is neither,
// and Text throws for it, as does the last check for a text that gives no known system.
SpatialReferencePtr ReadSystem(const QJsonValue& json, const QString& key) {
  if (json[key].isNull()) return nullptr;
  const std::string wkt = Text(json, key);
  if (wkt.empty()) return SpatialReference::Unknown();
  const SpatialReferencePtr system = SpatialReference::FromWkt(wkt);
  if (!IsKnown(system)) throw BadMember(key);
  return system;
}

DocumentContent Parse(const std::string& bytes, const fs::path& folder) {
  QJsonParseError failure;
  const QJsonValue json =
      QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &failure).object();
  if (failure.error != QJsonParseError::NoError) {
    throw Damage(failure.errorString().toStdString() + " at byte " +
                 std::to_string(failure.offset) + ".");
  }
  // Valid JSON that is not an object has become an empty one by now and is refused here too.
  if (Text(json, "format") != kFormat) throw BadMember("format");

  DocumentContent content;
  content.streams = ReadStreams(Member(json, "settings", QJsonValue::Object).toObject());
  ReadSet(List(json, "transformations"), content.map.transformations,
          content.unknownTransformations.byUser);
  // Older documents have no recorded set: all of theirs count as the user's.
  if (!json["recordedTransformations"].isUndefined()) {
    ReadSet(List(json, "recordedTransformations"), content.map.recordedTransformations,
            content.unknownTransformations.recorded);
  }
  content.map.spatialReference = ReadSystem(json, "system");
  content.map.SetLayers(ReadLayers(List(json, "layers"), folder));
  return content;
}

}  // namespace

bool IsDocumentPath(const std::string& path) { return EndsWithNoCase(path, kDocumentExtension); }

DocumentContent ReadDocumentFile(const std::string& path) {
  // Outside the try, so that a file that cannot be read is not reported as a damaged document.
  const std::string bytes = ReadFile(path);
  try {
    return Parse(bytes, FolderOf(path));
  } catch (const Error& damage) {
    throw Error(ErrorNumber::kFileAccess,
                "'" + path + "' is not a sound map document: " + damage.description());
  }
}

void WriteDocumentFile(const std::string& path, const DocumentContent& content) {
  const SpatialReferencePtr& system = content.map.spatialReference;
  const Map& map = content.map;
  const UnknownTransformations& unknown = content.unknownTransformations;
  // The whole object is built before ReplaceFile is called, so an error on the way leaves the old
  // file untouched.
  const QJsonObject json{
      {"format", kFormat},
      {"layers", LayersToJson(map, FolderOf(path))},
      {"recordedTransformations", SetToJson(map.recordedTransformations, unknown.recorded)},
      {"settings", StreamsToJson(content.streams)},
      {"system", system ? Json(system->wkt()) : QJsonValue()},
      {"transformations", SetToJson(map.transformations, unknown.byUser)}};
  ReplaceFile(path, QJsonDocument(json).toJson().toStdString());
}

}  // namespace vantorel
