#pragma once

#include "framework/input/input_layers.h"
#include "framework/style/style.h"

/// The parts that every screen is dressed from. Each adds a child to `parent` and returns it.
///
/// A canvas is at least 1136 by 640 units, and grows wider (to about 1420) or taller (to 852) with the screen: pin
/// things to edges and the middle. Touch targets are at least 64 units.
namespace KELMO_APP::UI::Kit {

inline constexpr float HeaderHeight = 88;
inline constexpr Vec2 DialogButtonSize{250, 84};

/// A parent, given as a node or as any component on it.
struct Parent {
  Parent(Node& node) : node(node) {}
  Parent(const Component& component) : node(component.GetNode()) {}

  Node& node;
};

// Structure

/// A canvas of a scene, in one input layer. Of two, the higher `order` is drawn on top.
Node& SceneCanvas(Parent parent, std::string name, AttributeFlag input = AttributeFlag::UI, int order = 0);
/// A canvas in one of the shared sorting layers, in no input layer.
Node& Overlay(Parent parent, std::string name, int layer, int order = 0);
Node& Group(Parent parent, std::string name, Box box = Fill());
/// Line up their children.
Node& Row(Parent parent, Box box, float spacing, Vec2 align = Anchor::Center);
Node& Column(Parent parent, Box box, float spacing, Vec2 align = Anchor::Top);
/// A clipped view whose `Content()` lines up its children and grows with them. A vertical one shows a scroll bar.
ScrollView& Scroll(Parent parent, Box box, LayoutOptions layout);

// Surfaces

/// A built picture, kept in proportion. A box without a size takes the picture's own.
Image& Picture(Parent parent, std::string_view sprite, Box box);
/// One of the pictures of assets/resources/Kit/icons.svg. They are white within an ink outline, so any tint suits.
Image& Icon(Parent parent, std::string_view name, Box box, Color tint = Color::White());
Sprite IconSprite(std::string_view name);
/// A rounded surface with an ink outline. It stops touches.
Image& Panel(Parent parent, Box box, Color color = Palette::Cream);
/// A smaller outlined surface: rows, badges, fields.
Image& Chip(Parent parent, Box box, Color color = Color::White());
/// A rounded patch of colour without an outline.
Image& Plate(Parent parent, Box box, Color color = Palette::Sand);
/// A square patch of colour: rules, bands, covers.
Image& Flat(Parent parent, Box box, Color color);
/// Tiles "waves" or "hemp", which are white lines on nothing.
Image& Pattern(Parent parent, std::string_view name, Box box, Color tint);
/// Dims, and stops the touches for, everything drawn before it.
Image& Blackout(Parent parent);
/// The plain backdrop: a night sky over waves.
Image& NightSky(Parent parent);
/// Three bouncing notes and a caption, in the lower right corner.
Node& BusyMark(Parent parent, std::string caption);

Text& Label(Parent parent, std::string text, Box box, TextStyle style = Type::Body());
/// A title on a ribbon that straddles the top edge of a panel.
Text& Ribbon(Parent panel, std::string title, float width = 440, Color color = Palette::Coral);
/// A panel with a ribbon. Keep its contents 48 units below the top.
Node& Window(Parent parent, std::string title, Box box);
/// The bar across the top of a menu, `HeaderHeight` high. `SceneHeaderParts` adds the title and the name plate.
Node& HeaderBar(Parent parent);

// Controls. None plays a sound: that is up to its listener.

/// Makes the node a raised button, with pressed and disabled looks. Put its contents on `FaceOf(button)`.
Button& Dress(Node& node, Color color = Palette::Amber);
Node& FaceOf(const Selectable& control);
Text& LabelOf(const Selectable& control);
void Recolor(Selectable& control, Color color);

Button& TextButton(Parent parent, std::string label, Box box, Color color = Palette::Amber, float fontSize = 30);
/// An icon alone; `name` is how the driver finds it.
Button& IconButton(Parent parent, std::string name, std::string_view icon, Box box, Color color = Palette::Amber);
/// An icon beside its label, or above it in a box that is not much wider than high.
Button& MenuButton(Parent parent, std::string label, std::string_view icon, Box box, Color color = Palette::Amber);
/// A button with no look of its own, which only shrinks a little while pressed.
Button& PlainButton(Parent parent, std::string name, Box box);
/// "もどる", at the left end of the header. It also takes the back key.
Button& BackButton(Parent parent);
/// A cross on a panel's top right corner, named "Close".
Button& CloseButton(Parent panel);

/// Lit while on. Put a `ToggleGroup` on the parent to have one lit at a time.
Toggle& Tab(Parent parent, std::string label, Box box, Color lit = Palette::Amber, float fontSize = 26);
Toggle& CheckBox(Parent parent, std::string label, Box box, TextStyle style = Type::Body());
/// A bar from 0 to 1 that shows a value and takes no touch.
Slider& Meter(Parent parent, Box box, Color color = Palette::Amber);
InputField& TextField(Parent parent, std::string name, std::string placeholder, Box box);

// Dialogs

struct DialogParts {
  Node& body;
  Node& buttons;  ///< A row along the bottom.
};

/// Makes the node itself a dialog's frame.
DialogParts Dialog(Node& node, Color color = Palette::Cream);
/// Sizes such a frame around a body of that size, as far as the screen allows.
void FitDialog(Node& frame, Vec2 bodySize);
/// The template of a button in a dialog's row.
Button& DialogButton(Node& node);

}  // namespace KELMO_APP::UI::Kit
