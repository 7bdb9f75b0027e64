#pragma once
// The step tables of the secondary window's three tutorials (Form2's tutorial
// panel: Memo1 / Image1 / Button3). The main window's chapters are in
// scripts/chapters.h.
#include "scripts/chapters.h"

namespace korvanth {

Script galacticConquestScript();
Script campaignScript();
Script modsScript();

}  // namespace korvanth
