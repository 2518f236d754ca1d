/*
 * Declares the five tool dialogs and the ids of their controls. The ids for how a program is run
 * stand in one namespace, which the batch and tool namespaces draw in with using-directives, so
 * that id::Hidden is 1212 in either.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

/// The choices of how a program is run, which several dialogs offer.
namespace RunControl {
inline constexpr int CaptureErrors = 1207;
inline constexpr int Minimized = 1210;
inline constexpr int Maximized = 1211;
inline constexpr int Hidden = 1212;
inline constexpr int Normal = 1214;
} // namespace RunControl

/// Of the Compiler Options and the Project Options.
namespace BatchOptionsControl {
using namespace RunControl;
// A name declared directly in this namespace would hide one of the same name from RunControl when
// looked up as id::Name.
inline constexpr int CommandLine = 1203;
inline constexpr int RunFile = 1204;
inline constexpr int Debug = 1205;
inline constexpr int UseJarvFile = 1208;
inline constexpr int UseOtherFile = 1209;
inline constexpr int Commands = 1215;
inline constexpr int Add = 2001;
inline constexpr int Delete = 2002;
inline constexpr int Update = 91;
} // namespace BatchOptionsControl

namespace ToolOptionsControl {
using namespace RunControl;
// Find, Add, Delete and Update at the end have numbers outside the 17xx range; Add, Delete and
// Update equal those of the batch dialogs.
inline constexpr int Tools = 1701;
inline constexpr int MenuText = 1702;
inline constexpr int Arguments = 1703;
inline constexpr int Directory = 1704;
inline constexpr int AskArguments = 1706;
inline constexpr int CaptureOutput = 1707;
inline constexpr int Program = 1709;
inline constexpr int Dos = 1710;
inline constexpr int Windows = 1711;
inline constexpr int CommandLine = 1712;
inline constexpr int SaveFirst = 1713;
inline constexpr int Find = 1101;
inline constexpr int Add = 2001;
inline constexpr int Delete = 2002;
inline constexpr int Update = 91;
} // namespace ToolOptionsControl

namespace ProgramArgumentsControl {
// Arguments and Directory repeat the numbers of the Tool Options, but Program does not: 1708 here,
// 1709 there.
inline constexpr int Arguments = 1703;
inline constexpr int Directory = 1704;
inline constexpr int Program = 1708;
inline constexpr int Run = 1801;
} // namespace ProgramArgumentsControl

namespace DosCommandControl {
inline constexpr int Arguments = 3001;
inline constexpr int Directory = 3002;
inline constexpr int Program = 1708;
inline constexpr int Run = 1801;
inline constexpr int Find = 1101;
} // namespace DosCommandControl

DialogLayout CompilerOptionsLayout();
DialogLayout ProjectOptionsLayout();
DialogLayout ToolOptionsLayout();
DialogLayout ProgramArgumentsLayout();
DialogLayout DosCommandLayout();

} // namespace jarv
