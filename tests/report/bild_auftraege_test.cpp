// The report's picture threads: every picture is done when Warte returns, and the failures come back
// in the order the pictures were given, whichever thread finished first.

#include "report/bild_auftraege.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BildAuftraege, EveryPictureIsDoneAndFailuresComeInTheirOrder) {
    for (const int threads : {1, 4}) {
        kelf::bericht::BildAuftraege auftraege(threads);
        std::atomic<int> fertig{0};
        for (int i = 0; i < 30; ++i)
            auftraege.Gib([i, &fertig] {
                // The early pictures take longest, so that later ones overtake them.
                std::this_thread::sleep_for(std::chrono::milliseconds((30 - i) % 6));
                ++fertig;
                if (i == 12) throw std::runtime_error("kein Speicher");
                return i % 7 == 3 ? vistra::Status::Error("Bild " + std::to_string(i)) : vistra::Status::Ok();
            });
        EXPECT_EQ(auftraege.Warte(),
                  (std::vector<std::string>{"Bild 3", "Bild 10", "kein Speicher", "Bild 17", "Bild 24"}))
            << threads << " threads";
        EXPECT_EQ(fertig.load(), 30);
        EXPECT_TRUE(auftraege.Warte().empty());  // reported once
    }
}

}  // namespace
