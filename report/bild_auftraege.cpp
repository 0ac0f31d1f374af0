/*
 * Runs picture jobs on a fixed set of threads fed from one bounded queue, or directly inside Gib
 * when there are no threads. Gib numbers the jobs, Arbeite takes them from the front and files
 * failures under that number, and Warte blocks until the finished count reaches the given count.
 * mutex_ guards queue, counters and failures; the jobs run outside it.
 */
#include "report/bild_auftraege.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/os/cpu_count.h"

namespace kelf::bericht {

namespace {

vistra::Status Fuehre(const BildAuftraege::Auftrag& auftrag) {
    try {
        return auftrag();
    } catch (const std::exception& e) {
        // An exception leaving a thread's function would end the program, so it becomes a failed
        // status.
        return vistra::Status::Error(e.what());
    }
}

}  // namespace

BildAuftraege::BildAuftraege(int threads) {
    const int n = threads > 0 ? threads : os::UsableCpus();
    if (n <= 1) return;
    // With 8 threads, 16 jobs may wait besides the 8 being drawn.
    grenze_ = 2 * static_cast<std::size_t>(n);
    try {
        for (int t = 0; t < n; ++t) threads_.emplace_back([this] { Arbeite(); });
    } catch (const std::system_error&) {
        // Fewer threads than asked for still draw everything; none: the calling thread does.
    }
}

BildAuftraege::~BildAuftraege() {
    Warte();
    {
        std::lock_guard lock(mutex_);
        ende_ = true;
    }
    // threads_ is declared last, so its threads are joined before the mutex and conditions they
    // use are destroyed.
    arbeit_.notify_all();
}

void BildAuftraege::Gib(Auftrag auftrag) {
    if (threads_.empty()) {
        const vistra::Status s = Fuehre(auftrag);
        std::lock_guard lock(mutex_);
        if (!s) fehler_.emplace_back(gegeben_, s.message);
        ++gegeben_;
        ++fertig_;
        return;
    }
    std::unique_lock lock(mutex_);
    platz_.wait(lock, [&] { return warten_.size() < grenze_; });
    warten_.push_back({gegeben_++, std::move(auftrag)});
    lock.unlock();
    arbeit_.notify_one();
}

std::vector<std::string> BildAuftraege::Warte() {
    std::unique_lock lock(mutex_);
    // An empty queue would not be enough, as jobs already taken may still be drawing.
    platz_.wait(lock, [&] { return fertig_ == gegeben_; });
    std::sort(fehler_.begin(), fehler_.end());
    std::vector<std::string> meldungen;
    for (auto& [nummer, text] : fehler_) meldungen.push_back(std::move(text));
    fehler_.clear();
    return meldungen;
}

void BildAuftraege::Arbeite() {
    for (;;) {
        std::unique_lock lock(mutex_);
        arbeit_.wait(lock, [&] { return ende_ || !warten_.empty(); });
        // Reached only at the end, once the queue is drained.
        if (warten_.empty()) return;
        Eintrag e = std::move(warten_.front());
        warten_.pop_front();
        lock.unlock();
        // Gib and Warte share this condition, so waking just one could pick the wrong waiter.
        platz_.notify_all();
        const vistra::Status s = Fuehre(e.auftrag);
        e.auftrag = nullptr;  // the scene goes now, not with the next picture
        lock.lock();
        if (!s) fehler_.emplace_back(e.nummer, s.message);
        ++fertig_;
        lock.unlock();
        platz_.notify_all();
    }
}

}  // namespace kelf::bericht
