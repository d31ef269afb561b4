#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// The colours of a summer-night festival.
struct Palette {
  static constexpr Color Night = Color::Hex(0x1B1F4B);
  static constexpr Color Indigo = Color::Hex(0x2F3578);
  static constexpr Color Dusk = Color::Hex(0x5A62B8);
  static constexpr Color Amber = Color::Hex(0xFFB43A);
  static constexpr Color Gold = Color::Hex(0xFFDD55);
  static constexpr Color Cream = Color::Hex(0xFFF4DC);
  static constexpr Color Sand = Color::Hex(0xF1DDB0);
  static constexpr Color Ink = Color::Hex(0x231815);
  static constexpr Color Coral = Color::Hex(0xFF5A4E);
  static constexpr Color Crimson = Color::Hex(0xC22F2A);
  static constexpr Color Teal = Color::Hex(0x19C3C9);
  static constexpr Color Leaf = Color::Hex(0x7CCB5A);
  static constexpr Color Plum = Color::Hex(0xA97BF0);
  static constexpr Color Blossom = Color::Hex(0xFF9DB8);
  static constexpr Color Wood = Color::Hex(0x8A5A33);
  /// For the button that declines, closes or goes back.
  static constexpr Color Quiet = Color::Hex(0xC9D2F5);
};

/// The sorting layers that all scenes share. A scene's own canvases and sprites lie below 100.
struct Layer {
  static constexpr int Background = -50;
  static constexpr int Scene = 0;
  static constexpr int InformationDialog = 100;
  static constexpr int NoticeDialog = 110;
  static constexpr int Loading = 120;
  static constexpr int Connecting = 130;
  static constexpr int ErrorDialog = 140;
  static constexpr int Advert = 150;
  static constexpr int TapEffect = 160;
};

/// The styles of type. Keep to sizes of 20 and up.
struct Type {
  /// Running text on paper.
  static constexpr TextStyle Body(float size = 28, Color color = Palette::Ink) {
    return {.size = size, .color = color};
  }
  /// Headings and button labels.
  static constexpr TextStyle Strong(float size = 30, Color color = Palette::Ink) {
    return {.size = size, .color = color, .font = Font::Bold};
  }
  /// Reads well on anything: titles and figures over pictures.
  static constexpr TextStyle Outlined(float size = 36, Color color = Palette::Cream) {
    return {.size = size,
            .color = color,
            .font = Font::Bold,
            .outlineWidth = std::clamp(size / 9, 2.5f, 7.f),
            .outlineColor = Palette::Ink};
  }

  static constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
    style.align = align;
    return style;
  }
  static constexpr TextStyle Left(TextStyle style) { return Aligned(style, Anchor::Left); }
  static constexpr TextStyle Right(TextStyle style) { return Aligned(style, Anchor::Right); }
  static constexpr TextStyle Wrapped(TextStyle style) {
    style.overflow = Overflow::Wrap;
    return style;
  }
  static constexpr TextStyle Rich(TextStyle style) {
    style.richText = true;
    return style;
  }
};

/// Where a node lies in its parent. Made by `At` or `Fill`.
struct Box {
  Node& ApplyTo(Node& node) const {
    return node.SetAnchors(anchorMin, anchorMax).SetPivot(pivot).SetPosition(position).SetSizeDelta(sizeDelta);
  }

  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 position;
  Vec2 sizeDelta;
};

/// A fixed size, whose `anchor` point lies `position` away from the same point of the parent. y points up.
constexpr Box At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
constexpr Box At(Vec2 position, Vec2 size) { return At(Anchor::Center, position, size); }

/// The part of the parent between two anchors, less the insets.
constexpr Box Fill(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {}) {
  return {anchorMin, anchorMax, Anchor::Center, Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2,
          Vec2{-insets.left - insets.right, -insets.top - insets.bottom}};
}
constexpr Box Fill(Insets insets = {}) { return Fill({0, 0}, {1, 1}, insets); }

/// The parent's whole width, less a margin each side, along its top or bottom edge.
constexpr Box TopBand(float height, float offset = 0, float margin = 0) {
  return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -offset}, {-2 * margin, height}};
}
constexpr Box BottomBand(float height, float offset = 0, float margin = 0) {
  return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, offset}, {-2 * margin, height}};
}

}  // namespace KELMO_APP::UI
