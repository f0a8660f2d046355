#include "store/PasswordForm.h"

#include <QRegularExpression>

#include <sodium.h>

#include <array>

namespace {

/// Whether `form` is an Argon2id form whose cost is at most the program's own. The cost is written in the
/// form itself, so a hostile profile could otherwise make one check take gigabytes and minutes.
bool costWithinReach(const QByteArray& form) {
    static const QRegularExpression shape(QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,9}),t=([0-9]{1,9}),p=1\\$"));
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(form));
    if (!match.hasMatch())
        return false;
    const qulonglong kibibytes = match.captured(1).toULongLong();
    const qulonglong passes = match.captured(2).toULongLong();
    return kibibytes * 1024 <= crypto_pwhash_MEMLIMIT_INTERACTIVE && passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

/// The password's bytes as they are hashed; wiped when done so the clear text lingers nowhere we own.
class FoldedPassword {
public:
    explicit FoldedPassword(const QString& password) : bytes(password.toUpper().toUtf8()) {}
    ~FoldedPassword() { sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size())); }
    FoldedPassword(const FoldedPassword&) = delete;
    FoldedPassword& operator=(const FoldedPassword&) = delete;

    const char* data() const { return bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes.size()); }

private:
    QByteArray bytes;
};

} // namespace

std::optional<QByteArray> PasswordForm::make(const QString& password, PasswordCost cost) {
    if (password.isEmpty())
        return QByteArray();
    if (sodium_init() < 0)
        return std::nullopt;
    const bool least = cost == PasswordCost::Minimum;
    const unsigned long long ops = least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const FoldedPassword folded(password);
    std::array<char, crypto_pwhash_STRBYTES> form{};
    if (crypto_pwhash_str(form.data(), folded.data(), folded.size(), ops, memory) != 0)
        return std::nullopt;
    return QByteArray(form.data());
}

bool PasswordForm::matches(const QByteArray& form, const QString& password) {
    if (form.isEmpty())
        return password.isEmpty();
    // The hash reads the form up to its first zero byte: a longer or zero-broken form is not one it made.
    if (form.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) || form.contains('\0') || !costWithinReach(form))
        return false;
    if (sodium_init() < 0)
        return false;
    std::array<char, crypto_pwhash_STRBYTES> terminated{};
    std::copy(form.begin(), form.end(), terminated.begin());
    const FoldedPassword folded(password);
    return crypto_pwhash_str_verify(terminated.data(), folded.data(), folded.size()) == 0;
}
