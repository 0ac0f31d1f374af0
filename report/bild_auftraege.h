#pragma once
// BildAuftraege: the report's pictures drawn side by side.
//
// A report builds each picture's scene in order on its own thread (the scenes read the model's
// current view state) and hands the drawing and encoding, most of a large report's time, to
// this set of threads, one per processor the process may use. The document takes the picture's
// place at once and reads the file when it is finished, so the pictures stand where they were
// asked for, whatever order they are done in. At most twice as many pictures as threads wait, so
// that the scenes of a large slab do not pile up in memory. With one processor every picture is
// drawn at once on the calling thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/vistra/status.h"

namespace kelf::bericht {

class BildAuftraege {
public:
    using Auftrag = std::function<vistra::Status()>;

    // `threads` 0: one per usable processor.
    explicit BildAuftraege(int threads = 0);
    ~BildAuftraege();  // waits for the pictures given
    BildAuftraege(const BildAuftraege&) = delete;
    BildAuftraege& operator=(const BildAuftraege&) = delete;

    // Draws the picture (writes its file) on one of the threads; waits while the queue is full.
    void Gib(Auftrag auftrag);
    // Waits until every picture given is done; the messages of those that failed, in the order
    // they were given.
    std::vector<std::string> Warte();

    int Threads() const { return static_cast<int>(threads_.size()); }

private:
    struct Eintrag {
        std::size_t nummer = 0;
        Auftrag auftrag;
    };
    void Arbeite();

    std::mutex mutex_;
    std::condition_variable arbeit_;  // a picture waits, or the end
    std::condition_variable platz_;   // the queue has room, or a picture is done
    std::deque<Eintrag> warten_;
    std::size_t gegeben_ = 0, fertig_ = 0;
    std::vector<std::pair<std::size_t, std::string>> fehler_;
    bool ende_ = false;
    std::size_t grenze_ = 1;
    std::vector<std::jthread> threads_;
};

}  // namespace kelf::bericht
