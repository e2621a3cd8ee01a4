#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/ClassRegistry.h"
#include "platform/app/DocumentFile.h"
#include "platform/app/MapDocument.h"
#include "platform/app/StatusBar.h"

namespace vantorel {

/// The map application without its window. One runs at a time.
class Application {
 public:
  /// Starts with a new, empty document.
  explicit Application(ClassRegistry classes = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Unloads the modeless forms, then shuts the extensions down.
  ~Application();

  /// Null when none is running.
  static Application* Running();

  MapDocument& document() { return document_; }
  const MapDocument& document() const { return document_; }
  StatusBar& statusBar() { return statusBar_; }

  /// Creates a registered extension and starts it up.
  IExtension& LoadExtension(const std::string& progId);
  /// Null when it is not loaded.
  IExtension* FindExtension(const std::string& progId) const;
  /// Creates a registered toolbar and its commands, and adds it to the document's command bars.
  CommandBar& LoadToolBar(const std::string& progId);

  /// Null when none of the toolbars' tools is current.
  CommandItem* currentTool() const { return currentTool_; }
  /// Deactivates the current tool, which may refuse, then clicks the new one; null for none.
  /// Nothing happens when it is the current one already.
  void SetCurrentTool(CommandItem* item);
  /// The window's, after the current tool has changed.
  Handler onCurrentToolChanged;

  void NewDocument();
  /// Throws an error that names the file, and changes nothing, when it is not a sound document.
  /// Layers whose data cannot be opened are broken ones.
  void OpenDocument(const std::string& path);
  /// Replaces the file in one step, or throws and leaves it whole.
  void SaveDocument(const std::string& path);

 private:
  void ReplaceDocument(DocumentContent content, const std::string& path, bool hasFile);
  std::vector<IPersistVariant*> PersistentExtensions() const;

  ClassRegistry classes_;
  std::map<std::string, std::unique_ptr<IExtension>> extensions_;
  MapDocument document_;
  StatusBar statusBar_;
  CommandItem* currentTool_ = nullptr;

  // What the open document holds that means nothing here, to be saved again unharmed.
  UnknownTransformations unknownTransformations_;
  std::map<std::string, VariantStream> unclaimedStreams_;
};

}  // namespace vantorel
