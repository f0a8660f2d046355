/*
 * Hands out slots at once and fills them on a single decoding thread. One mutex guards the map,
 * the queue and both flags; the thread drops it while it reads a file.
 */
#include "global/sound/SampleCache.h"

#include "global/sound/SampleFile.h"

SampleCache::SampleCache() : m_decoder([this] { decodeQueued(); }) {}

SampleCache::~SampleCache() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    // The decoder tests m_quit before the queue, so files still waiting are left undecoded; join
    // waits only for one already being read.
    m_queued.notify_all();
    m_decoder.join();
}

std::shared_ptr<const SampleSlot> SampleCache::slotFor(const QString& path) {
    std::lock_guard lock(m_mutex);
    if (auto found = m_slots.value(path))
        return found;
    auto slot = std::make_shared<SampleSlot>();
    m_slots.insert(path, slot);
    m_queue.emplace_back(path, slot);
    m_queued.notify_one();
    return slot;
}

void SampleCache::settle() {
    std::unique_lock lock(m_mutex);
    // The queue is already empty while its last file is being decoded, so m_decoding has to be
    // tested too.
    m_emptied.wait(lock, [this] { return m_queue.empty() && !m_decoding; });
}

void SampleCache::decodeQueued() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_queued.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit)
            return;
        auto [path, slot] = std::move(m_queue.front());
        m_queue.pop_front();
        m_decoding = true;
        lock.unlock();
        std::optional<Sample> sample = SampleFile::decode(path);
        lock.lock();
        if (sample) {
            slot->fill(std::move(*sample));
        } else {
            slot->fail();
            // The next slotFor for this path then makes a new slot and tries the file again.
            m_slots.remove(path);
        }
        m_decoding = false;
        if (m_queue.empty())
            m_emptied.notify_all();
    }
}
