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
  char buffer[32];
  return Json({buffer, std::to_chars(buffer, std::end(buffer), number).ptr});
}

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

QJsonObject ToJson(const StoredTransformation& stored) {
  return {{"code", stored.code},
          {"name", Json(stored.name)},
          {"reverse", stored.direction == TransformDirection::kReverse}};
}

QJsonArray TransformationsToJson(const DocumentContent& content) {
  QJsonArray json;
  for (const auto& [transformation, direction] : content.map.transformations.pairs()) {
    json.append(
        ToJson(StoredTransformation{transformation->code, transformation->name, direction}));
  }
  for (const auto& unknown : content.unknownTransformations) json.append(ToJson(unknown));
  return json;
}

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
  if (number.toInt() != number.toDouble()) throw BadMember(key);
  return number.toInt();
}

double ExactNumber(const QJsonValue& object, const QString& key) {
  const std::string text = Text(object, key);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (failure != std::errc() || stop != end) throw BadMember(key);
  return number;
}

VariantStream::Variant ReadVariant(const QJsonValue& json) {
  const QJsonObject typed = json.toObject();
  if (typed.contains("integer")) return Integer(json, "integer");
  if (typed.contains("double")) return ExactNumber(json, "double");
  if (typed.contains("boolean")) return Flag(json, "boolean");
  return Text(json, "text");
}

std::map<std::string, VariantStream> ReadStreams(const QJsonObject& json) {
  std::map<std::string, VariantStream> streams;
  for (const QString& id : json.keys()) {
    VariantStream& stream = streams[id.toStdString()];
    for (const QJsonValue value : List(json, id)) stream.Write(ReadVariant(value));
  }
  return streams;
}

void ReadTransformation(const QJsonValue& json, DocumentContent& content) {
  const StoredTransformation stored{
      Integer(json, "code"), Text(json, "name"),
      Flag(json, "reverse") ? TransformDirection::kReverse : TransformDirection::kForward};
  if (const GeoTransformationPtr known = FindPredefinedTransformation(stored.code)) {
    content.map.transformations.Set(stored.direction, known);
  } else {
    content.unknownTransformations.push_back(stored);
  }
}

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
    const fs::path data = (folder / Text(entry, "path")).lexically_normal();
    layers.push_back(OpenOrBrokenLayer(Text(entry, "name"), data));
    layers.back()->visible = Flag(entry, "visible");
  }
  return layers;
}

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
  if (Text(json, "format") != kFormat) throw BadMember("format");

  DocumentContent content;
  content.streams = ReadStreams(Member(json, "settings", QJsonValue::Object).toObject());
  for (const QJsonValue entry : List(json, "transformations")) ReadTransformation(entry, content);
  content.map.spatialReference = ReadSystem(json, "system");
  content.map.SetLayers(ReadLayers(List(json, "layers"), folder));
  return content;
}

}  // namespace

bool IsDocumentPath(const std::string& path) { return EndsWithNoCase(path, kDocumentExtension); }

DocumentContent ReadDocumentFile(const std::string& path) {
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
  const QJsonObject json{{"format", kFormat},
                         {"layers", LayersToJson(content.map, FolderOf(path))},
                         {"settings", StreamsToJson(content.streams)},
                         {"system", system ? Json(system->wkt()) : QJsonValue()},
                         {"transformations", TransformationsToJson(content)}};
  ReplaceFile(path, QJsonDocument(json).toJson().toStdString());
}

}  // namespace vantorel
