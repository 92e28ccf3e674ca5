#pragma once

#include "content/ui/theme/Node.h"
#include "content/ui/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

// The builders of what only shows something. Each adds a last child to `parent`, in its middle.
namespace Game {

// Containers

/// An empty rectangle that fills its parent until it is given a size.
Node AddGroup(Node parent, std::string name);

/// They are as long as what is in them, and stay centred on their place; `Size` or `Fill` gives the other side.
Built<Engine::LinearLayout> AddRow(Node parent, std::string name, float spacing = 20);
Built<Engine::LinearLayout> AddColumn(Node parent, std::string name, float spacing = 20);

/// Rows and columns that keep the size they are given; they fill their parent at first.
Built<Engine::LinearLayout> AddFixedRow(Node parent, std::string name, float spacing = 20);
Built<Engine::LinearLayout> AddFixedColumn(Node parent, std::string name, float spacing = 20);

/// Masked scroll views that fill their parent. Put the items under `->Content->Owner()`. The first has no layout, as a
/// `RecyclingList` needs; the column makes its items as wide as itself.
Built<Engine::ScrollView> AddScrollView(Node parent, std::string name);
Built<Engine::ScrollView> AddScrollColumn(Node parent, std::string name, float spacing = 20);
Built<Engine::ScrollView> AddScrollGrid(Node parent, std::string name, Engine::Vec2 cellSize, float spacing = 20);

/// A layer of its own; see `Theme::Order`.
Built<Engine::Canvas> AddCanvas(Engine::SceneObject& parent, std::string name, int order);

// Surfaces: they fill their parent until they are given a size.

/// A flat rectangle.
Built<Engine::Image> AddBox(Node parent, std::string name, Engine::Color color, float radius = 0);

/// The edge of one, as for a selection.
Built<Engine::Image> AddOutline(Node parent, std::string name, Engine::Color color, float radius = 36,
                                float width = 10);

/// A flat rectangle that catches the pointer, even when it is clear.
Built<Engine::Image> AddCover(Node parent, std::string name, Engine::Color color = Engine::Colors::Clear);

/// A rounded face over a darker lip; it catches the pointer. The result is the face, and its sibling is named "Lip".
Built<Engine::Image> AddCard(Node parent, std::string name, Engine::Color color, float radius = 36);

/// Repaints the face and the lip of a card or a button.
void Recolor(Node card, Engine::Color color);

// Pictures

/// Keeps the sprite's shape; the sprite may be set later.
Built<Engine::Image> AddPicture(Node parent, std::string name, Engine::SpritePtr sprite, Engine::Vec2 size);
Built<Engine::Image> AddIcon(Node parent, std::string_view icon, float size, Engine::Color tint = Theme::White);
Built<Engine::Image> AddDisc(Node parent, std::string name, Engine::Color color, float diameter);

/// A red dot on the parent's top right corner, as a single image that a `NotificationElement` can switch.
Built<Engine::Image> AddBadge(Node parent);

/// Slowly turning rays, for behind a prize.
Built<Engine::Image> AddRays(Node parent, float size, Engine::Color tint = Theme::White.WithAlpha(0.35f));
Built<Engine::Image> AddSpinner(Node parent, float size = 140);

// Text. Without a term the view sets the text. A label shrinks to fit its rectangle, which starts 900 wide.

/// One line with a dark outline: for anywhere but paper.
Built<Engine::Label> AddLabel(Node parent, std::string name, int size, std::string term = {},
                              Engine::Color color = Theme::White);

/// One line without an outline: for paper, pale cards and pills.
Built<Engine::Label> AddPlainLabel(Node parent, std::string name, int size, std::string term = {},
                                   Engine::Color color = Theme::Ink);

/// Wrapped reading matter, three lines high.
Built<Engine::Label> AddParagraph(Node parent, std::string name, std::string term = {},
                                  Engine::Color color = Theme::Ink);

/// Makes a label as wide as its text, up to `maxWidth`; for a label in a row.
Built<Engine::Label> Hug(Built<Engine::Label> label, float maxWidth = 900);

/// Aligns a label's text to the left or the right of its rectangle.
Built<Engine::Label> AlignLeft(Built<Engine::Label> label);
Built<Engine::Label> AlignRight(Built<Engine::Label> label);

// Compounds

/// A dark capsule with a text, and an optional icon, named "Icon", over its left end.
Built<Engine::Label> AddPill(Node parent, std::string name, Engine::Vec2 size, std::string_view icon = {},
                             Engine::Color color = Theme::Glass);

/// An icon and a number side by side, such as a price or a reward.
Built<Engine::Label> AddAmount(Node parent, std::string name, int size, std::string_view icon = "coin");

/// A capsule that fills from the left; the result is the fill, for `SetFillAmount`.
Built<Engine::Image> AddBar(Node parent, std::string name, Engine::Vec2 size, Engine::Color color = Theme::Green);

} // namespace Game
