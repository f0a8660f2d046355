// Strumvalen Guitar - what the student's session tells the program around it.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

/// The windows' side of a session: the session keeps the student and his progress, the program shows them.
class SessionListener {
public:
    virtual ~SessionListener() = default;

    /// Another student is on. Quiz runs in progress end unrecorded, the menus that need a student open up and,
    /// with `applyPreferences`, his startup preferences take effect.
    virtual void studentChanged(bool applyPreferences) = 0;
    /// Just before the profile is written: the window places go into the preferences when the student keeps them.
    virtual void rememberWindowPlaces(std::vector<int32_t>& preferences) = 0;
    /// Says `message` to the student, over the window he works in.
    virtual void tellStudent(const QString& message) = 0;

protected:
    SessionListener() = default;
    SessionListener(const SessionListener&) = default;
    SessionListener& operator=(const SessionListener&) = default;
};
