#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

/// A bare app with one canvas and an event system, for testing widgets without the game. A canvas unit is a pixel, and
/// points count from the middle of the screen.
class Stage : public testing::Test {
 protected:
  Stage() {
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::EventSystem>();
    app.SetErrorHook([](const std::string& message) { ADD_FAILURE() << message; });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.Step();
  }

  void Finger(engine::TouchPhase phase, engine::Vec2 point) {
    engine::Input::Post({0, phase, point + engine::Screen::Size() / 2});
    app.Step();
  }

  void Tap(engine::Vec2 point) { Drag(point, point, 0); }

  /// Moves at an even pace over `frames`, and rests for `rest` frames before letting go.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int rest = 0) {
    Finger(engine::TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) Finger(engine::TouchPhase::Moved, Lerp(from, to, 1.f * i / frames));
    Frames(rest);
    Finger(engine::TouchPhase::Ended, to);
  }

  static engine::Node& Box(engine::Node& parent, engine::Vec2 position, engine::Vec2 size) {
    return parent.AddChild("Box").Place(engine::Anchor::Center, position, size);
  }

  engine::App app;
  engine::Node& canvas = engine::App::Root().AddChild("Canvas");
};
