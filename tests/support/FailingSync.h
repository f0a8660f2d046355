// Strumvalen Guitar tests - a sync that fails, for machines where no full file system can be mounted.
#pragma once

#include "store/AtomicFile.h"

/// While it lives, every file the program replaces fails at its sync with `error`, as on a full (ENOSPC) or
/// read-only (EROFS) disk: the bytes are written aside but never put in place.
class FailingSync {
public:
    explicit FailingSync(int error) {
        AtomicFile::setSyncForTesting([error](int) { return error; });
    }
    ~FailingSync() { AtomicFile::setSyncForTesting({}); }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;
};
