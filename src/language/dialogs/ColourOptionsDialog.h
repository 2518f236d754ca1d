#pragma once

#include "controls/DialogBase.h"
#include "controls/OwnerDrawListBox.h"
#include "kit/ui/KitFont.h"
#include "language/syntax/ColourScheme.h"

namespace jarv {

class ColourTable;

/// The palette: each colour as a swatch and its name.
class ColourListBox : public OwnerDrawListBox {
public:
    ColourListBox(KitResourceDialog& dialog, int id);

private:
    void DrawItem(KitCanvas& canvas, const Rect& area, int index, Rgb textColour) override;

    KitFont font_;
};

/// Chooses the colour of each class of text, one by one or by a preset. Only Update changes the table.
class ColourOptionsDialog : public DialogBase {
public:
    ColourOptionsDialog(KitWindow& parent, ColourTable& table);

private:
    int& GroupColour();
    void ShowScheme(const ColourScheme& scheme);
    void OnPresetChosen();

    ColourTable& table_;
    ColourScheme scheme_;
    KitListBox groups_;
    ColourListBox colours_;
    KitComboBox presets_;
};

} // namespace jarv
