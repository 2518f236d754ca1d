/*
 * Gives the control ids and the layout functions for the extension and template dialogs. The two
 * catalogue dialogs share one namespace, as they are built by the same helper, while the two
 * editors have one each. Several numbers are the same in more than one namespace, so an id has a
 * meaning only together with its dialog.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

/// Of the two dialogs that list extension profiles and template sets.
namespace CatalogueControl {
inline constexpr int ExtensionName = 1201;
inline constexpr int Edit = 1202;
inline constexpr int Delete = 2002;
inline constexpr int New = 2501;
inline constexpr int Extensions = 2502;
// Belongs to a label that shows the description. The editable descriptions of the two editor
// dialogs have another number, 3702.
inline constexpr int Description = 2602;
inline constexpr int Clone = 2603;
inline constexpr int TemplateName = 3501;
inline constexpr int TemplateSets = 3502;
} // namespace CatalogueControl

namespace ExtensionControl {
// Update is a plain button in this dialog. OK is a separate button with the id DialogButton::Ok,
// so a handler has to tell the two apart.
inline constexpr int Update = 91;
// Lies outside the 28xx numbers of the neighbouring character fields, so those fields cannot be
// reached by counting through a range.
inline constexpr int Literal = 1502;
inline constexpr int Add = 2001;
inline constexpr int Delete = 2002;
inline constexpr int Keyword = 2201;
inline constexpr int Keywords = 2601;
inline constexpr int Extension = 2801;
inline constexpr int Preprocessor = 2802;
inline constexpr int Quote = 2803;
inline constexpr int CommentStart = 2804;
inline constexpr int CommentEnd = 2805;
inline constexpr int LineComment = 2806;
inline constexpr int Delimiters = 2807;
inline constexpr int Import = 2809;
inline constexpr int IgnoreCase = 2811;
inline constexpr int KeywordPrefix = 2812;
inline constexpr int KeywordPostfix = 2813;
inline constexpr int Description = 3702;
} // namespace ExtensionControl

namespace TemplateControl {
inline constexpr int Update = 91;
inline constexpr int Add = 2001;
inline constexpr int Delete = 2002;
inline constexpr int Keyword = 2201;
inline constexpr int Expansion = 2202;
inline constexpr int Templates = 2203;
// The same number as in ExtensionControl, as are those of Update, Add, Delete, Keyword and
// Description.
inline constexpr int IgnoreCase = 2811;
inline constexpr int UseDefault = 3701;
inline constexpr int Description = 3702;
} // namespace TemplateControl

DialogLayout ExtensionOptionsLayout();
DialogLayout ExtensionLayout(std::string_view title);
DialogLayout TemplateOptionsLayout();
DialogLayout TemplateLayout(std::string_view title);

} // namespace jarv
