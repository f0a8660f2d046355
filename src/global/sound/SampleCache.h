// Strumvalen Guitar - sound files decoded once, in the background, and kept.
#pragma once

#include "global/sound/SampleSlot.h"

#include <QHash>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

/// Keeps every decoded sound for the life of the cache, keyed by the path it was asked for. Asking never
/// waits: the answer is a slot at once, and one decoding thread fills the slots in the order they were asked
/// for. A file that cannot be decoded fails its slot and is forgotten, so a file that appears later is found.
class SampleCache {
public:
    SampleCache();
    ~SampleCache();
    SampleCache(const SampleCache&) = delete;
    SampleCache& operator=(const SampleCache&) = delete;

    /// The slot of `path`; the file is queued for decoding when it is asked for the first time.
    std::shared_ptr<const SampleSlot> slotFor(const QString& path);

    /// Waits until every file asked for so far is decoded or has failed; for tests and measurements.
    void settle();

private:
    void decodeQueued();

    std::mutex m_mutex; // never held while a file is read
    std::condition_variable m_queued;
    std::condition_variable m_emptied;
    QHash<QString, std::shared_ptr<SampleSlot>> m_slots;
    std::deque<std::pair<QString, std::shared_ptr<SampleSlot>>> m_queue;
    bool m_decoding = false;
    bool m_quit = false;
    std::thread m_decoder; // last: it starts once everything above exists
};
