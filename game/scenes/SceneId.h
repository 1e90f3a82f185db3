#pragma once
// The scenes of the game by identifier: the scene of a member is the scene of its name.
#include "engine/core/Enum.h"

namespace game {

// clang-format off
NIGHTSPIRE_ENUM(SceneId, int,
               MainScreen = 0, Floor1 = 1, Floor2 = 2, Floor3 = 3, Floor4 = 4, Floor5 = 5, Floor6 = 6,
               Floor7 = 7, Floor8 = 8, Floor9 = 9, Floor10 = 10, Floor11 = 11, Floor12 = 12, Floor13 = 13,
               Floor14 = 14, Floor15 = 15, Floor16 = 16, Floor17 = 17, Floor18 = 18, Floor19 = 19,
               Floor20 = 20, Floor21 = 21, Floor22 = 22, Floor23 = 23, Floor24 = 24, Floor25 = 25,
               Floor26 = 26, Floor27 = 27, Floor28 = 28, Floor29 = 29, Floor30 = 30, Floor31 = 31,
               Floor32 = 32, Floor33 = 33, Floor34 = 34, Floor35 = 35, Floor36 = 36, Floor37 = 37,
               Floor38 = 38, Floor39 = 39, Floor40 = 40, Floor41 = 41, Floor42 = 42, Floor43 = 43,
               Floor44 = 44, Floor45 = 45, Floor46 = 46, Floor47 = 47, Floor48 = 48, Floor49 = 49,
               Floor50 = 50, Floor51 = 51, Floor52 = 52, Floor53 = 53, Floor54 = 54, Floor55 = 55,
               Floor56 = 56, Floor57 = 57, Floor58 = 58, Floor59 = 59, Floor60 = 60, Floor61 = 61,
               Floor62 = 62, Floor63 = 63, Floor64 = 64, Floor65 = 65, Floor66 = 66, Floor67 = 67,
               Floor68 = 68, Floor69 = 69, Floor70 = 70, Floor71 = 71, Floor72 = 72, Floor73 = 73,
               Floor74 = 74, Floor75 = 75, Floor76 = 76, Floor77 = 77, Floor78 = 78, Floor79 = 79,
               Floor80 = 80, Floor81 = 81, Floor82 = 82, Floor83 = 83, Floor84 = 84, Floor85 = 85,
               Floor86 = 86, Floor87 = 87, Floor88 = 88, Floor89 = 89, Floor90 = 90, Floor91 = 91,
               Floor92 = 92, Floor93 = 93, Floor94 = 94, Floor95 = 95, Floor96 = 96, Floor97 = 97,
               Floor98 = 98, Floor99 = 99, Floor100 = 100, Floor101 = 101, Floor102 = 102, Floor103 = 103,
               Floor104 = 104, Floor105 = 105, Floor106 = 106, Floor107 = 107, Floor108 = 108,
               Floor109 = 109, Floor110 = 110, Floor111 = 111, Floor112 = 112, Floor113 = 113,
               Floor114 = 114, Floor115 = 115, Floor116 = 116, Floor117 = 117, Floor118 = 118,
               Floor119 = 119, Floor120 = 120, Floor121 = 121, Floor122 = 122, Floor123 = 123,
               Floor124 = 124, Floor125 = 125, Floor126 = 126, Floor127 = 127, Floor128 = 128,
               Floor129 = 129, Floor130 = 130, Floor131 = 131, Floor132 = 132, Floor133 = 133,
               Floor134 = 134, Floor135 = 135, Floor136 = 136, Floor137 = 137, Floor138 = 138,
               Floor139 = 139, Floor140 = 140, Floor141 = 141, Floor142 = 142, Floor143 = 143,
               Floor144 = 144, Floor145 = 145, Floor146 = 146, Floor147 = 147, Floor148 = 148,
               Floor149 = 149, Floor150 = 150, Floor151 = 151, Floor152 = 152, Floor153 = 153,
               Floor154 = 154, Floor155 = 155, Floor156 = 156, Floor157 = 157, Floor158 = 158,
               Floor159 = 159, Floor160 = 160, Floor161 = 161, Floor162 = 162, Floor163 = 163,
               Floor164 = 164, Floor165 = 165, Floor166 = 166, Floor167 = 167, Floor168 = 168,
               Floor169 = 169, Floor170 = 170, Floor171 = 171, Floor172 = 172, Floor173 = 173,
               Floor174 = 174, Floor175 = 175, Floor176 = 176, Floor177 = 177, Floor178 = 178,
               Floor179 = 179, Floor180 = 180, Floor181 = 181, Floor182 = 182, Floor183 = 183,
               Floor184 = 184, Floor185 = 185, Floor186 = 186, Floor187 = 187, Floor188 = 188,
               Floor189 = 189, Floor190 = 190, Floor191 = 191, Floor192 = 192, Floor193 = 193,
               Floor194 = 194, Floor195 = 195, Floor196 = 196, Floor197 = 197, Floor198 = 198,
               Floor199 = 199, Floor200 = 200, Floor201 = 201, Floor202 = 202, Floor203 = 203,
               Floor204 = 204, Floor205 = 205, Floor206 = 206, Floor207 = 207, Floor208 = 208,
               Floor209 = 209, Floor210 = 210, Floor211 = 211, Floor212 = 212, Floor213 = 213,
               Floor214 = 214, Floor215 = 215, Floor216 = 216, Floor217 = 217, Floor218 = 218,
               Floor219 = 219, Floor220 = 220, Floor221 = 221, Floor222 = 222, Floor223 = 223,
               Floor224 = 224, Floor225 = 225, Floor226 = 226, Floor227 = 227, Floor228 = 228,
               Floor229 = 229, Floor230 = 230, Floor231 = 231, Floor232 = 232, Floor233 = 233,
               Floor234 = 234, Floor235 = 235, Floor236 = 236, Floor237 = 237, Floor238 = 238,
               Floor239 = 239, Floor240 = 240, Floor241 = 241, Floor242 = 242, Floor243 = 243)
// clang-format on

}  // namespace game
