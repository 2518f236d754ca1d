/*
 * Gives the control ids and the layout functions of the editor and filter option dialogs. Most
 * editor ids are single names, whereas the filter fields form a run of consecutive numbers of
 * which only the first is named.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace EditorOptionsControl {
inline constexpr int Update = 91;
// The four Create ids are not consecutive, as 1212 is not among them, and their order differs from
// that on the screen. Code that handles the choice has to name each id instead of counting from
// 1210 to 1214.
inline constexpr int CreateMinimized = 1210;
inline constexpr int CreateMaximized = 1211;
inline constexpr int CreateDefault = 1213;
inline constexpr int CreateTiled = 1214;
// The ids from here on follow neither the groups nor the screen, and 1514 has no name in this
// namespace, so they should not be treated as a range.
inline constexpr int TabSize = 1501;
inline constexpr int TabsAsSpaces = 1503;
inline constexpr int BackupInterval = 1504;
inline constexpr int OemRead = 1505;
inline constexpr int OemWrite = 1506;
inline constexpr int AutoBackup = 1507;
inline constexpr int Margin = 1508;
inline constexpr int SmartBrace = 1509;
inline constexpr int SmartIndent = 1510;
inline constexpr int SmartTemplate = 1511;
inline constexpr int RestoreDirectory = 1512;
inline constexpr int RestoreFiles = 1513;
inline constexpr int UnixRead = 1515;
inline constexpr int UnixWrite = 1516;
inline constexpr int LineWrap = 1517;
inline constexpr int WrapColumn = 1518;
inline constexpr int MultipleCopies = 1519;
inline constexpr int RestoreSize = 1520;
inline constexpr int AltCodes = 1521;
inline constexpr int CtrlCodes = 1522;
// Appears in the dialog as "Lines insert after cursor", and the next id as "Brief column paste
// mode".
inline constexpr int InsertAfterCursor = 1523;
inline constexpr int BriefCursor = 1524;
inline constexpr int SearchPath = 1525;
inline constexpr int SearchInclude = 1526;
inline constexpr int IndentBraces = 1527;
inline constexpr int NormalBraces = 1528;
inline constexpr int FileMustExist = 1529;
} // namespace EditorOptionsControl

namespace FilterOptionsControl {
inline constexpr int Update = 91;
// Filter n has the id FirstFilter + n - 1, so the fifth is 2705.
inline constexpr int FirstFilter = 2701; ///< The other eight follow it.
// Comes directly after the ninth filter, 2709, which leaves no room for another field in the run.
inline constexpr int UseDefaults = 2710;
inline constexpr int Example = 2711;
} // namespace FilterOptionsControl

DialogLayout EditorOptionsLayout();
DialogLayout FilterOptionsLayout();

} // namespace jarv
