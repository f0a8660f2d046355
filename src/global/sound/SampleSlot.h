// Strumvalen Guitar - a sound that may still be on its way from the disk.
#pragma once

#include "global/sound/Sample.h"

#include <atomic>
#include <cstdint>

/// Where one decoded sound will be. It starts empty and is filled once, by the thread that decodes the file,
/// or marked as failed; after that it never changes. Any thread may ask for the sound at any time without a
/// lock, so a voice started before its file is read waits in the mixer and sounds as soon as the sound is here.
class SampleSlot {
public:
    enum class State : std::uint8_t { Loading, Ready, Failed };

    /// An empty slot, to be filled by a decoder.
    SampleSlot() = default;
    /// A slot holding `sample` already, or failed when it is not playable.
    explicit SampleSlot(Sample sample);
    SampleSlot(const SampleSlot&) = delete;
    SampleSlot& operator=(const SampleSlot&) = delete;

    State state() const { return m_state.load(std::memory_order_acquire); }
    /// The sound once it is ready; nullptr while loading and after a failure.
    const Sample* sample() const { return state() == State::Ready ? &m_sample : nullptr; }

    /// Fills the slot with `sample`; a sound that is not playable fails it instead. Only while loading.
    void fill(Sample sample);
    /// Marks the file as unreadable. Only while loading.
    void fail();

private:
    Sample m_sample; // written once, before the state says Ready
    std::atomic<State> m_state{State::Loading};
};
