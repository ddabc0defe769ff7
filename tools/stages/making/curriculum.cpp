/*
 * Holds the recipe for each generated stage as one compile-time table and hands a row out by stage
 * number. RecipeFor finds a row by its position alone, so the rows must stay in stage order
 * without gaps; the number inside a row plays no part in the lookup, but the dealer lays the board
 * out with it, and it sets belt speed and blocker counts. Goods go on the board in sets of three,
 * so a row's goods must be a multiple of three: 46 would make 15 sets and leave one place empty.
 */
#include "tools/stages/making/curriculum.h"

namespace shelfwise::stages {
namespace {

// Waves of five: a breather, three that tighten, and a hard one. Each block of ten is won less often than the one
// before, and from stage 31 the breathers are narrower boards with a blocker, so that none is a sure win. Belt stages
// have no clock, since much of their time goes in waiting for a shelf to come round.
constexpr std::array<Recipe, kStageCount - kHandMadeStages> kRecipes{{
    {11, "SSS/SSS", 45, 97},
    {12, "ddd/CCC/CCC", 48, 90},
    {13, "C../CC./CCC/CCC", 60, 84, kClock},
    {14, "SS/CC/ddd/CC/SS", 60, 78, kKeys},
    {15, "CCC/C.C/CCC", 72, 64, kClock},

    {16, "CC/CCC/CCC", 51, 97, kWebs},
    {17, "S.S/S.S/SSS/S.S", 63, 89, kMoveLimit},
    {18, "C/CCC/CCC/C", 66, 83, kWebs | kClock},
    {19, "CDC/CDC/CCC", 69, 76, kKeys},
    {20, "CC/CC/CC/CC", 78, 62, kClock | kWebs},

    {21, "SSS/CCC/SSS", 54, 97, kDoors},
    {22, "..C/.CC/CCC/CCC", 66, 88, kClock | kKeys},
    {23, "CCC/.C./.C./CCC", 66, 82, kDoors | kMoveLimit},
    {24, "ddddd/SSS/SS/SSS", 75, 75, kClock},
    {25, "C.C/CCC/C.C/C.C", 84, 60, kKeys | kWebs},

    {26, "CCC/H/CCC", 54, 97},
    {27, "S/SS/SSS/SS/S", 69, 87, kDoors | kClock},
    {28, "CC/H/CC", 60, 80, kMoveLimit},
    {29, "C.C/CCC/CCC/C.C", 81, 74, kWebs | kKeys | kClock},
    {30, "CCC/ddd/CCC/CC", 87, 58, kDoors | kClock},

    {31, "SSS/SSSS/SSS", 72, 89, kWebs},
    {32, "H/SSS/SSS", 66, 85, kKeys},
    {33, "CV/CV/CV/CV", 57, 88},
    {34, "CC./.CC/CC./.CC/CC.", 81, 73, kWebs | kMoveLimit},
    {35, "C/CC/CCC/CCC", 99, 42, kKeys | kDoors | kClock},

    {36, "DSD/SSS/SSS/DSD", 72, 89, kKeys},
    {37, "SV./.VS/SV.", 78, 84, kWebs},
    {38, "CCC/C../CCC/..C/CCC", 84, 78, kClock | kKeys},
    {39, "C.C/H/C.C", 78, 72, kMoveLimit},
    {40, "SS/SS/SS/SS/SS", 99, 44, kWebs | kDoors | kClock},

    {41, "CCC/CCC/CCC", 78, 89, kColourless},
    {42, "C.C/CDC/CDC/C.C", 78, 83, kClock | kWebs},
    {43, "CCC/CC/H", 72, 77, kDoors},
    {44, "SSS/S.S/SSS/.S.", 84, 71, kColourless | kMoveLimit},
    {45, "CCC/CCC/CC/C", 102, 40, kKeys | kWebs | kClock},

    {46, "CC/CCC/CCC/CC", 84, 89, kKeys | kWebs},
    {47, ".VC/.V./CV./.V.", 81, 82, kMoveLimit},
    {48, "S.S/.S./S.S/.S./SSS", 84, 76, kColourless | kClock},
    {49, "ddd/CCC/H/ddd", 75, 70, kWebs},
    {50, "CCC/CCC/CCC/CC", 111, 39, kKeys | kDoors | kClock},

    {51, "CCC/CC/CCC", 78, 88, kKeys},
    {52, "C../CC./CCC/CC./C..", 84, 81, kDoors | kColourless},
    {53, "CCCC/C..C/CCCC", 93, 75, kWebs | kClock},
    {54, "DVC/DV./.VD/CVD", 93, 68, kKeys},
    {55, "SSS/ddddd/SSS/SSS", 111, 36, kWebs | kMoveLimit},

    {56, "CCC/SSS/CCC/SS", 87, 88, kWebs | kDoors},
    {57, "C/CC/H/CC/C", 78, 80, kColourless},
    {58, "CC.C/CC.C/C.CC/C.CC", 99, 74, kKeys | kClock},
    {59, "SS/SSS/SS/SSS", 96, 67, kDoors | kWebs | kMoveLimit},
    {60, "CCC/CDC/CDC/CCC", 117, 34, kKeys | kColourless | kClock},

    {61, "SSS/CCC/SS", 81, 88, kDoors},
    {62, "..S/.SS/SSS/SS./S..", 90, 79, kKeys | kClock},
    {63, "CCC/H/ddddd/CC", 84, 72, kDoors | kMoveLimit},
    {64, "C.C/C.C/C.C/C.C/CCC", 105, 66, kWebs | kColourless | kClock},
    {65, "CC/CCC/CCC/CC", 120, 30, kKeys | kWebs | kDoors},

    {66, "SSS/SSS/SSS/SS", 93, 88, kWebs | kClock},
    {67, "CV/.V/.V/CV", 90, 78, kWebs | kColourless},
    {68, "D.D/CCC/C.C/CCC/D.D", 99, 71, kDoors | kClock},
    {69, "SSS/H/S.S", 90, 65, kKeys | kMoveLimit},
    {70, "CCC/.C./CCC/.C./CCC", 132, 28, kWebs | kColourless | kClock},

    {71, "SS/CCC/SSSS/CC", 93, 88, kDoors | kKeys},
    {72, "ddd/H/CCC/ddd", 87, 76, kMoveLimit},
    {73, "CC/CC/CC/CC/CC/CC", 108, 70, kKeys | kWebs | kClock},
    {74, "SV./.VS/.V./SV.", 102, 64, kDoors | kColourless},
    {75, "ddddd/CCC/CCC/CCC", 132, 29, kKeys | kDoors | kClock},

    {76, "CCCC/C..C/C..C/CCCC", 96, 88, kColourless | kWebs},
    {77, "CC/CCC/H/C", 90, 75, kWebs | kKeys},
    {78, "SSS/..S/SSS/S../SSS", 111, 69, kDoors | kMoveLimit},
    {79, "CDDC/CCCC/CCCC", 114, 63, kWebs | kColourless | kClock},
    {80, "C.C/CCC/C.C/CCC/C.C", 129, 26, kKeys | kWebs | kMoveLimit},

    {81, "CC/SSS/SSS/C", 96, 87, kKeys | kWebs},
    {82, "C/CC/CCC/CCC/CC/C", 111, 74, kColourless | kClock},
    {83, "DVD/CVC/DVD", 99, 68, kDoors | kMoveLimit},
    {84, "CCC./.CCC/CCC./.CCC", 117, 62, kKeys | kDoors | kClock},
    {85, "SSS/SSS/ddd/SS/SS", 132, 24, kWebs | kColourless | kClock},

    {86, "CCC/CDC/CCC/CC", 102, 87, kKeys | kDoors},
    {87, "CC/H/CC/CC", 96, 73, kWebs | kDoors},
    {88, "S..S/SSSS/SSSS/S..S", 117, 67, kKeys | kColourless | kMoveLimit},
    {89, "VC/V./VC/VC", 105, 60, kKeys | kWebs | kMoveLimit},
    {90, "CCC/CC/CCC/CC/C", 132, 20, kDoors | kColourless | kClock},

    {91, "SSSS/SSSS/SSS", 105, 87, kWebs | kClock | kKeys},
    {92, "ddddd/CCC/H/C.C", 99, 72, kKeys | kColourless},
    {93, "CCC/C.C/CCC/C.C/CCC", 126, 66, kWebs | kDoors | kClock},
    {94, ".VC/CV./.VC/.V.", 111, 59, kDoors | kColourless | kMoveLimit},
    {95, "SSS/SDS/SSS/SSS", 123, 24, kKeys | kWebs | kMoveLimit},

    {96, "CC/SSSS/SSSS/CC", 108, 87, kColourless | kDoors | kWebs},
    {97, "H/ddd/H", 108, 71, kMoveLimit},
    {98, "C.C/CCC/CCC/CC/C", 126, 64, kKeys | kDoors | kClock},
    {99, "SSS/S.S/SSS/ddddd", 111, 58, kColourless},
    {100, "ddd/CCC/CCC/CCC/CCC", 132, 20, kKeys | kWebs | kDoors | kColourless | kClock},
}};

}  // namespace

// The table starts right after the hand-made stages, so with ten of those, stage 11 reads index 0
// and stage 100 index 89. A hand-made number gives a negative index, which turns into a huge
// unsigned one, so the at call throws std::out_of_range for it just as for a number past the end;
// plain indexing would read outside the table. A row added or dropped in the middle shifts each
// later stage onto its neighbour's recipe. The reference points into the constant table and stays
// valid for the whole run; GenerateStage takes a copy, because it raises winPercent while it
// searches.
const Recipe& RecipeFor(int number) { return kRecipes.at(number - kHandMadeStages - 1); }

}  // namespace shelfwise::stages
