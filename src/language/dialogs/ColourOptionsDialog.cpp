/*
 * Lets the user edit a working copy of the colour scheme and hands it to the table when Update is
 * clicked. The selected group picks an entry of scheme_, and GroupColour gives a reference to it,
 * through which the palette list is both set and read. Choosing a preset replaces the whole copy.
 */
#include "language/dialogs/ColourOptionsDialog.h"

#include "kit/ui/KitCanvas.h"
#include "language/syntax/ColourTable.h"
#include "resources/dialogs/ColourDialog.h"

namespace jarv {

ColourListBox::ColourListBox(KitResourceDialog& dialog, int id) : OwnerDrawListBox(dialog, id)
{
    // Rows follow the palette, so a row number is also the colour number that a scheme stores.
    for (const PaletteColour& colour : Palette())
        Add(colour.name);
}

void ColourListBox::DrawItem(KitCanvas& canvas, const Rect& area, int index, Rgb textColour)
{
    constexpr int Gap = 3;
    const auto& [name, rgb] = Palette()[index];
    const Rect swatch = Rect::At(area.Origin(), {area.Height(), area.Height()});
    canvas.Fill(swatch, Rgb{});
    // The inner square is 1 smaller on each side, which leaves a frame: a row 16 high gets a 16 by
    // 16 swatch with 14 by 14 of colour.
    canvas.Fill({swatch.left + 1, swatch.top + 1, swatch.right - 1, swatch.bottom - 1}, rgb);
    canvas.DrawText({swatch.right + Gap, area.top, area.right, area.bottom}, " " + std::string(name), font_,
                    textColour);
}

ColourOptionsDialog::ColourOptionsDialog(KitWindow& parent, ColourTable& table)
    : DialogBase(parent, ColourOptionsLayout(), HelpNumber::ColourOptions),
      table_(table),
      groups_(*this, ColourControl::Groups),
      colours_(*this, ColourControl::Colours),
      presets_(*this, ColourControl::Presets)
{
    // The order must be that of the entries in ColourScheme, because GroupColour uses the row as
    // the index.
    groups_.SetItems({"Background", "Comments", "Default Text", "Keywords", "Marking background",
                      "Marking text", "Numbers", "Preprocessors", "Strings", "Symbols"});
    for (const PresetScheme& preset : PresetSchemes())
        presets_.Add(preset.name);
    // This last row has no preset behind it: its index equals the number of presets, which
    // OnPresetChosen takes to mean the table's own scheme.
    presets_.Add("User Defined");
    presets_.Select(presets_.Count() - 1);
    ShowScheme(table_.Scheme());

    groups_.OnSelect([this] { colours_.Select(GroupColour()); });
    colours_.OnSelect([this] { GroupColour() = colours_.Selection().value_or(GroupColour()); });
    presets_.OnSelect([this] { OnPresetChosen(); });
    OnClick(ColourControl::Update, [this] {
        table_.SetScheme(scheme_);
        EndDialog(true);
    });
}

int& ColourOptionsDialog::GroupColour()
{
    return scheme_[groups_.Selection().value_or(0)];
}

void ColourOptionsDialog::ShowScheme(const ColourScheme& scheme)
{
    scheme_ = scheme;
    groups_.Select(0);
    colours_.Select(GroupColour());
}

void ColourOptionsDialog::OnPresetChosen()
{
    const std::optional<int> preset = presets_.Selection();
    ShowScheme(preset && *preset < std::ssize(PresetSchemes()) ? PresetSchemes()[*preset].scheme
                                                               : table_.Scheme());
}

} // namespace jarv
