/*
 * Loads extensions and toolbars from the class registry, keeps the current tool and swaps
 * documents. A new document and an opened one both pass through ReplaceDocument, which hands each
 * settings stream to the loaded extension with its ID. Streams that no loaded extension claims
 * wait in unclaimedStreams_ and go back into the next saved file. An extension must therefore be
 * loaded before the document is opened to receive its settings.
 */
#include "platform/app/Application.h"

#include <filesystem>

#include "platform/app/DocumentFile.h"
#include "platform/forms/Form.h"

namespace vantorel {
namespace {

Application* running = nullptr;

/// The path as it is when the working folder has gone.
std::string AbsolutePath(const std::string& path) {
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
  return failure ? path : absolute.string();
}

}  // namespace

// No extension is loaded yet, so this first document hands out no settings.
Application::Application(ClassRegistry classes) : classes_(std::move(classes)) {
  NewDocument();
  running = this;
}

// Forms and extensions can still reach the application through Running() while they close, because
// the pointer is cleared last.
Application::~Application() {
  UnloadModelessForms();
  for (const auto& [progId, extension] : extensions_) extension->Shutdown();
  running = nullptr;
}

Application* Application::Running() { return running; }

IExtension& Application::LoadExtension(const std::string& progId) {
  // A repeated call returns the loaded extension and does not start it up again.
  if (IExtension* loaded = FindExtension(progId)) return *loaded;
  IExtension& extension =
      *extensions_.emplace(progId, classes_.extensions.Create(progId)).first->second;
  extension.Startup();
  return extension;
}

IExtension* Application::FindExtension(const std::string& progId) const {
  const auto found = extensions_.find(progId);
  return found == extensions_.end() ? nullptr : found->second.get();
}

// The bar joins the document only once it is complete, so an unregistered command throws and
// leaves the bars as they were.
CommandBar& Application::LoadToolBar(const std::string& progId) {
  const std::unique_ptr<IToolBarDef> definition = classes_.toolBars.Create(progId);
  auto bar = std::make_unique<CommandBar>(CommandBar{definition->Name(), definition->Caption()});
  for (int position = 0; position < definition->ItemCount(); ++position) {
    CommandItem& item = *bar->items.emplace_back(std::make_unique<CommandItem>());
    definition->GetItemInfo(position, item.definition);
    item.command = classes_.commands.Create(item.definition.id);
    item.command->OnCreate(*this);
  }
  return *document_.commandBars.bars.emplace_back(std::move(bar));
}

void Application::SetCurrentTool(CommandItem* item) {
  if (item == currentTool_) return;
  if (item && !item->tool()) {
    throw Error(ErrorNumber::kInvalidArgument, "'" + item->definition.id + "' is not a tool.");
  }
  // A refusal ends the call with the old tool still current and no handler told.
  if (currentTool_ && !currentTool_->tool()->Deactivate()) return;
  currentTool_ = item;
  if (item) item->command->OnClick();
  if (onCurrentToolChanged) onCurrentToolChanged();
}

void Application::NewDocument() {
  ReplaceDocument({}, std::string("Untitled") + kDocumentExtension, /*hasFile=*/false);
}

void Application::OpenDocument(const std::string& path) {
  ReplaceDocument(ReadDocumentFile(AbsolutePath(path)), path, /*hasFile=*/true);
}

void Application::SaveDocument(const std::string& path) {
  DocumentContent content{document_.focusMap, unknownTransformations_, unclaimedStreams_};
  for (IPersistVariant* settings : PersistentExtensions()) {
    // Assigning an empty stream first drops any unclaimed one with the same ID, so Save does not
    // append to old values.
    settings->Save(content.streams[settings->ID()] = {});
  }
  WriteDocumentFile(AbsolutePath(path), content);
  // Reached only when the write did not throw; after a failure the document keeps its path and its
  // changed mark.
  document_.path = AbsolutePath(path);
  document_.hasFile = true;
  document_.changed = false;
}

void Application::ReplaceDocument(DocumentContent content, const std::string& path, bool hasFile) {
  // The path comes first: an extension logs a bad stream beside the document that holds it.
  document_.path = AbsolutePath(path);
  document_.hasFile = hasFile;
  document_.focusMap = std::move(content.map);
  document_.pageLayoutGraphics.clear();
  document_.selectedItems.clear();
  unknownTransformations_ = std::move(content.unknownTransformations);
  unclaimedStreams_ = std::move(content.streams);

  for (IPersistVariant* settings : PersistentExtensions()) {
    // Extracting takes the stream out of the map, so what remains after the loop is exactly the
    // unclaimed ones.
    if (auto stream = unclaimedStreams_.extract(settings->ID())) settings->Load(stream.mapped());
  }
  document_.UpdateContents();
  document_.activeView.Refresh();
  // Cleared last, so that nothing done while loading counts as a change to save.
  document_.changed = false;
}

std::vector<IPersistVariant*> Application::PersistentExtensions() const {
  std::vector<IPersistVariant*> persistent;
  for (const auto& [progId, extension] : extensions_) {
    if (auto* settings = dynamic_cast<IPersistVariant*>(extension.get())) {
      persistent.push_back(settings);
    }
  }
  return persistent;
}

}  // namespace vantorel
