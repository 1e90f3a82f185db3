// Every header of the two folders, first, so that whatever they pull in is seen below.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileCollider2D.h"

#if defined(B2_API_H) || defined(SDL_h_) || defined(SDL_MIXER_H_)
#define NIGHTSPIRE_LIBRARY_HEADERS_SEEN 1
#else
#define NIGHTSPIRE_LIBRARY_HEADERS_SEEN 0
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

// The engine links the physics and sound libraries privately: nothing of theirs may
// show in the headers the game includes, or the game would need them to build.
TEST(LibraryHeaders, PhysicsAndAudioHeadersNameNothingOfBox2DOrSdl) {
    EXPECT_FALSE(NIGHTSPIRE_LIBRARY_HEADERS_SEEN) << "a header pulls in Box2D or SDL, perhaps through another";
    const fs::path root = NIGHTSPIRE_SOURCE_ROOT;
    const std::regex foreign(R"(#\s*include\s*[<"](box2d|SDL)|\bb2[A-Z_]\w*|\bSDL_\w+|\bMix_\w+)");
    int headers = 0;
    for (const char* folder : {"engine/physics", "engine/audio"}) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h") continue;
            ++headers;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, foreign))
                    ADD_FAILURE() << entry.path().filename().string() << ":" << n << " names " << m.str();
            }
        }
    }
    EXPECT_GE(headers, 8);
}
