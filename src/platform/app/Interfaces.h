#pragma once

// All that the host knows of an extension. No member may throw.

#include <string>

#include "platform/app/VariantStream.h"
#include "platform/forms/Picture.h"

namespace vantorel {

class Application;

/// Keeps settings in the map document.
class IPersistVariant {
 public:
  virtual ~IPersistVariant() = default;

  /// The programmatic identifier under which the document holds the stream.
  virtual std::string ID() const = 0;
  virtual void Load(VariantStream& stream) = 0;
  virtual void Save(VariantStream& stream) const = 0;
};

/// Lives as long as the application. It may be an IPersistVariant too.
class IExtension {
 public:
  virtual ~IExtension() = default;

  virtual std::string Name() const = 0;
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};

class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual bool Enabled() const = 0;
  virtual bool Checked() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Caption() const = 0;
  virtual std::string Tooltip() const = 0;
  /// For the status bar.
  virtual std::string Message() const = 0;
  virtual std::string HelpFile() const = 0;
  virtual int HelpContextID() const = 0;
  virtual Picture Bitmap() const = 0;
  virtual std::string Category() const = 0;
  /// Once, before any click. The application outlives the command.
  virtual void OnCreate(Application& hook) = 0;
  /// For a tool: it has become the current one.
  virtual void OnClick() = 0;
};

/// Mouse buttons; a mask.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
/// Modifier keys; a mask.
enum ShiftKey : int { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

/// What a command adds to receive the map's mouse and keys while it is the current tool. x and y
/// are device coordinates of the map display.
class ITool {
 public:
  virtual ~ITool() = default;

  /// Its hot spot is the top left corner.
  virtual Picture Cursor() const = 0;
  virtual void OnMouseDown(int button, int shift, int x, int y) = 0;
  /// `button` holds every button that is down.
  virtual void OnMouseMove(int button, int shift, int x, int y) = 0;
  virtual void OnMouseUp(int button, int shift, int x, int y) = 0;
  virtual void OnDblClick() = 0;
  virtual void OnKeyDown(int key, int shift) = 0;
  virtual void OnKeyUp(int key, int shift) = 0;
  /// True when the tool showed a menu of its own.
  virtual bool OnContextMenu(int x, int y) = 0;
  /// After the map was drawn.
  virtual void Refresh() = 0;
  /// False refuses to give way to another tool.
  virtual bool Deactivate() = 0;
};

struct ItemDef {
  std::string id;      ///< A command's programmatic identifier.
  bool group = false;  ///< A separator stands before the item.
};

class IToolBarDef {
 public:
  virtual ~IToolBarDef() = default;

  virtual int ItemCount() const = 0;
  virtual void GetItemInfo(int position, ItemDef& item) const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Caption() const = 0;
};

}  // namespace vantorel
