#include "tools/stages/making/curriculum.h"

namespace shelfwise::stages {
namespace {

// Waves of five: an easy stage, three that tighten, and a hard one. Belt stages have no clock, since much of their time
// goes in waiting for a shelf to come round.
constexpr std::array<Recipe, kStageCount - kHandMadeStages> kRecipes{{
    {11, "SSS/SSS", 45, 97},
    {12, "ddd/CCC/CCC", 48, 95},
    {13, "C../CC./CCC/CCC", 60, 85, kClock},
    {14, "SS/CC/ddd/CC/SS", 60, 80, kKeys},
    {15, "CCC/C.C/CCC", 72, 65, kClock},

    {16, "CC/CCC/CCC", 51, 95, kWebs},
    {17, "S.S/S.S/SSS/S.S", 63, 85, kMoveLimit},
    {18, "C/CCC/CCC/C", 66, 80, kWebs | kClock},
    {19, "CDC/CDC/CCC", 69, 72, kKeys},
    {20, "CC/CC/CC/CC", 78, 58, kClock | kWebs},

    {21, "SSS/CCC/SSS", 54, 95, kDoors},
    {22, "..C/.CC/CCC/CCC", 66, 85, kClock | kKeys},
    {23, "CCC/.C./.C./CCC", 66, 78, kDoors | kMoveLimit},
    {24, "ddddd/SSS/SS/SSS", 75, 72, kClock},
    {25, "C.C/CCC/C.C/C.C", 84, 55, kKeys | kWebs},

    {26, "CCC/H/CCC", 54, 98},
    {27, "S/SS/SSS/SS/S", 69, 84, kDoors | kClock},
    {28, "CC/H/CC", 60, 78, kMoveLimit},
    {29, "C.C/CCC/CCC/C.C", 81, 70, kWebs | kKeys | kClock},
    {30, "CCC/ddd/CCC/CC", 87, 44, kDoors | kClock},

    {31, "SSSS/SSSS/SSSS", 66, 98},
    {32, "H/SSS/SSS", 66, 82, kKeys},
    {33, "CV/CV/CV/CV", 57, 98},
    {34, "CC./.CC/CC./.CC/CC.", 81, 70, kWebs | kMoveLimit},
    {35, "C/CC/CCC/CCC", 93, 50, kKeys | kDoors | kClock},

    {36, "DSD/SSS/SSS/DSD", 66, 93},
    {37, "SV./.VS/SV.", 78, 82, kWebs},
    {38, "CCC/C../CCC/..C/CCC", 84, 75, kClock | kKeys},
    {39, "C.C/H/C.C", 78, 70, kMoveLimit},
    {40, "SS/SS/SS/SS/SS", 93, 42, kWebs | kDoors | kClock},

    {41, "CCC/CCC/CCC", 60, 95, kColourless},
    {42, "C.C/CDC/CDC/C.C", 78, 80, kClock | kWebs},
    {43, "CCC/CC/H", 72, 74, kDoors},
    {44, "SSS/S.S/SSS/.S.", 84, 68, kColourless | kMoveLimit},
    {45, "CCC/CCC/CC/C", 96, 40, kKeys | kWebs | kClock},

    {46, "CC/CCC/CCCC/CCC/CC", 81, 97, kKeys},
    {47, ".VC/.V./CV./.V.", 81, 78, kMoveLimit},
    {48, "S.S/.S./S.S/.S./SSS", 84, 72, kColourless | kClock},
    {49, "ddd/CCC/H/ddd", 75, 66, kWebs},
    {50, "CCC/CCC/CCC/CC", 108, 38, kKeys | kDoors | kClock},

    {51, "H/SSS/H", 66, 97},
    {52, "C../CC./CCC/CC./C..", 81, 78, kDoors | kColourless},
    {53, "CCCC/C..C/CCCC", 90, 72, kWebs | kClock},
    {54, "DVC/DV./.VD/CVD", 90, 68, kKeys},
    {55, "SSS/ddddd/SSS/SSS", 102, 38, kWebs | kMoveLimit},

    {56, "CCC/SSS/CCC/SSS/CCC", 87, 92, kWebs},
    {57, "C/CC/H/CC/C", 75, 76, kColourless},
    {58, "CC.C/CC.C/C.CC/C.CC", 96, 70, kKeys | kClock},
    {59, "SS/SSS/SS/SSS", 93, 64, kDoors | kWebs | kMoveLimit},
    {60, "CCC/CDC/CDC/CCC", 108, 38, kKeys | kColourless | kClock},

    {61, "VSV/VSV/VSV", 72, 97},
    {62, "..S/.SS/SSS/SS./S..", 87, 76, kKeys | kClock},
    {63, "CCC/H/ddddd/CC", 81, 70, kDoors | kMoveLimit},
    {64, "C.C/C.C/C.C/C.C/CCC", 99, 63, kWebs | kColourless | kClock},
    {65, "CC/CCC/CCC/CC", 108, 36, kKeys | kWebs | kDoors},

    {66, "SSS/SSS/SSS/SSS/SSS/SSS", 99, 97, kClock},
    {67, "CV/.V/.V/CV", 84, 75, kWebs | kColourless},
    {68, "D.D/CCC/C.C/CCC/D.D", 93, 68, kDoors | kClock},
    {69, "SSS/H/S.S", 84, 62, kKeys | kMoveLimit},
    {70, "CCC/.C./CCC/.C./CCC", 114, 37, kWebs | kColourless | kClock},

    {71, "C/SS/CCC/SSSS/CCCC", 84, 96, kDoors},
    {72, "ddd/H/CCC/ddd", 81, 74, kMoveLimit},
    {73, "CC/CC/CC/CC/CC/CC", 102, 68, kKeys | kWebs | kClock},
    {74, "SV./.VS/.V./SV.", 96, 64, kDoors | kColourless},
    {75, "ddddd/CCC/CCC/CCC", 114, 34, kKeys | kDoors | kClock},

    {76, "CCCC/C..C/C..C/C..C/CCCC", 87, 96, kColourless},
    {77, "CC/CCC/H/C", 84, 73, kWebs | kKeys},
    {78, "SSS/..S/SSS/S../SSS", 102, 67, kDoors | kMoveLimit},
    {79, "CDDC/CCCC/CCCC", 105, 61, kWebs | kColourless | kClock},
    {80, "C.C/CCC/C.C/CCC/C.C", 120, 34, kKeys | kWebs | kMoveLimit},

    {81, "SSS/H/SSS/H", 78, 97},
    {82, "C/CC/CCC/CCC/CC/C", 102, 72, kColourless | kClock},
    {83, "DVD/CVC/DVD", 90, 66, kDoors | kMoveLimit},
    {84, "CCC./.CCC/CCC./.CCC", 108, 61, kKeys | kDoors | kClock},
    {85, "SSS/SSS/ddd/SS/SS", 120, 33, kWebs | kColourless | kClock},

    {86, "CCC/CCC/CDC/CCC/CCC", 93, 96, kKeys},
    {87, "CC/H/CC/CC", 87, 71, kWebs | kDoors},
    {88, "S..S/SSSS/SSSS/S..S", 108, 65, kKeys | kColourless | kMoveLimit},
    {89, "VC/V./VC/VC", 96, 63, kKeys | kWebs | kMoveLimit},
    {90, "CCC/CC/CCC/CC/C", 123, 33, kDoors | kColourless | kClock},

    {91, "SSSS/SSSS/SSSS/SSSS", 96, 95, kWebs | kClock},
    {92, "ddddd/CCC/H/C.C", 90, 70, kKeys | kColourless},
    {93, "CCC/C.C/CCC/C.C/CCC", 114, 64, kWebs | kDoors | kClock},
    {94, ".VC/CV./.VC/.V.", 99, 62, kDoors | kColourless | kMoveLimit},
    {95, "SSS/SDS/SSS/SSS", 123, 34, kKeys | kWebs | kMoveLimit},

    {96, "CC/SSSS/CCCC/SSSS/CC", 96, 96, kColourless},
    {97, "H/ddd/H", 96, 72, kMoveLimit},
    {98, "C.C/CCC/CCC/CC/C", 114, 62, kKeys | kDoors | kClock},
    {99, "SSS/S.S/SSS/ddddd", 99, 82, kColourless},
    {100, "ddd/CCC/CCC/CCC/CCC", 129, 34, kKeys | kWebs | kDoors | kColourless | kClock},
}};

}  // namespace

const Recipe& RecipeFor(int number) { return kRecipes.at(number - kHandMadeStages - 1); }

}  // namespace shelfwise::stages
