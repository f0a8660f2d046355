/*
 * Publishes a decoded sound, or its failure, to readers that take no lock.
 */
#include "global/sound/SampleSlot.h"

#include <utility>

SampleSlot::SampleSlot(Sample sample) {
    fill(std::move(sample));
}

void SampleSlot::fill(Sample sample) {
    if (!sample.isPlayable()) {
        fail();
        return;
    }
    m_sample = std::move(sample);
    // Stored after m_sample: a reader that sees Ready through the acquire load also sees the whole
    // sample.
    m_state.store(State::Ready, std::memory_order_release);
}

void SampleSlot::fail() {
    m_state.store(State::Failed, std::memory_order_release);
}
