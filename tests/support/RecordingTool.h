/*
 * Stands in for a real map tool and keeps a running transcript of creation, clicks, mouse events
 * and deactivation as plain strings in `events`, in the order they arrive. A test registers the
 * classes from `RecordingToolBar`, loads that bar, and reaches a tool's transcript through
 * `RecorderOf`. The public flags let the test choose what the tool answers to the host. Double
 * clicks, keys, context menu requests and refreshes leave no entry.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/app/Application.h"

namespace vantorel::test {

/// A map tool that writes down what the host tells it.
struct RecordingTool : ICommand, ITool {
  bool Enabled() const override { return enabled; }
  bool Checked() const override { return false; }
  std::string Name() const override { return "Recorder"; }
  std::string Caption() const override { return Name(); }
  std::string Tooltip() const override { return {}; }
  std::string Message() const override { return {}; }
  std::string HelpFile() const override { return {}; }
  int HelpContextID() const override { return 0; }
  Picture Bitmap() const override { return kBrowsePicture; }
  std::string Category() const override { return {}; }
  void OnCreate(Application&) override { events.push_back("create"); }
  void OnClick() override { events.push_back("click"); }

  Picture Cursor() const override { return kBrowsePicture; }
  void OnMouseDown(int button, int shift, int x, int y) override {
    Note("down", {button, shift, x, y});
  }
  void OnMouseMove(int button, int shift, int x, int y) override {
    Note("move", {button, shift, x, y});
  }
  void OnMouseUp(int button, int shift, int x, int y) override {
    Note("up", {button, shift, x, y});
  }
  void OnDblClick() override {}
  void OnKeyDown(int, int) override {}
  void OnKeyUp(int, int) override {}
  bool OnContextMenu(int, int) override { return false; }
  void Refresh() override {}
  bool Deactivate() override {
    events.push_back("deactivate");
    return givesWay;
  }

  // Appends the numbers to the event's name, each after a blank: a press of button 1 without shift
  // at (10, 20) becomes "down 1 0 10 20".
  void Note(std::string event, std::initializer_list<int> numbers) {
    for (const int number : numbers) event += " " + std::to_string(number);
    events.push_back(event);
  }

  bool enabled = true;
  // What `Deactivate` answers; the event is recorded whichever value this has.
  bool givesWay = true;
  std::vector<std::string> events;
};

/// "Test.Bar": the recording tools "Test.First" and, after a separator, "Test.Second".
inline ClassRegistry RecordingToolBar() {
  struct Bar : IToolBarDef {
    int ItemCount() const override { return 2; }
    void GetItemInfo(int position, ItemDef& item) const override {
      // The second member is true for position 1 alone, which puts the separator before
      // "Test.Second".
      item = {position == 0 ? "Test.First" : "Test.Second", position == 1};
    }
    std::string Name() const override { return "Test_Bar"; }
    std::string Caption() const override { return "Test Tools"; }
  };
  ClassRegistry classes;
  classes.toolBars.Register<Bar>("Test.Bar");
  classes.commands.Register<RecordingTool>("Test.First");
  classes.commands.Register<RecordingTool>("Test.Second");
  return classes;
}

// The item must hold a command; one of another class makes the cast throw `std::bad_cast`.
inline RecordingTool& RecorderOf(const CommandItem& item) {
  return dynamic_cast<RecordingTool&>(*item.command);
}

}  // namespace vantorel::test
