// Strumvalen Guitar - the stored form of a student's password.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// How hard the password form is to compute: the program uses the interactive cost (well under half a
/// second per check on a modest machine); tests use the least the hash allows.
enum class PasswordCost { Interactive, Minimum };

/// A password is never stored in the clear: its form is a salted Argon2id hash (the self-describing text
/// libsodium's crypto_pwhash_str gives, without its terminating zero) of the password with its letters
/// folded to upper case, so the check ignores letter case. No password is the empty form.
class PasswordForm {
public:
    /// The form of `password`: empty for the empty password, nothing when the hash could not be made.
    static std::optional<QByteArray> make(const QString& password, PasswordCost cost);

    /// Whether `password` (letter case ignored) is the one `form` was made from. The empty form matches
    /// only the empty password; a damaged form matches nothing.
    static bool matches(const QByteArray& form, const QString& password);
};
