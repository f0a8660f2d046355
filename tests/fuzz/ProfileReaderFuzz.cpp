// Fuzz target: the profile reader. Any bytes either give no profile or a profile that writes back and
// reads again to the same profile and the same bytes; the sanitizers catch everything else.
#include "store/ProfileFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const std::optional<Profile> profile = ProfileFormat::read(bytes);
    if (!profile)
        return 0;
    const std::optional<QByteArray> written = ProfileFormat::write(*profile, ProfileFormat::Ending::AfterRecords);
    if (!written)
        std::abort(); // a profile that was read can always be written
    const std::optional<Profile> again = ProfileFormat::read(*written);
    if (!again || !(*again == *profile))
        std::abort();
    if (ProfileFormat::write(*again, ProfileFormat::Ending::AfterRecords) != written)
        std::abort();
    return 0;
}
