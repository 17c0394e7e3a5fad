// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace codepage {
namespace {

// iconv descriptors are costly to open; the program runs on one thread, but
// keep one pair per thread so the tests and tools may use threads freely.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("code page 936 is not available: ") + from + " -> " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in chunks; on a sequence that cannot be converted, appends
    // `replacement` to the output and skips `skip` input bytes.
    std::string run(const char* in, size_t inLeft, const std::string& replacement, size_t skip,
                    bool* lossless = nullptr) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(inLeft * 2 + 4);
        char buffer[1024];
        char* src = const_cast<char*>(in);
        if (lossless) *lossless = true;
        while (inLeft > 0) {
            char* dst = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &inLeft, &dst, &outLeft);
            out.append(buffer, dst - buffer);
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (truncated sequence at the end)
            if (lossless) *lossless = false;
            out += replacement;
            size_t step = std::min(skip, inLeft);
            src += step;
            inLeft -= step;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &outLeft);
        out.append(buffer, dst - buffer);
        return out;
    }

private:
    iconv_t cd_;
};

Converter& toGbk() {
    thread_local Converter c("CP936", "UTF-16LE");
    return c;
}
Converter& fromGbk() {
    thread_local Converter c("UTF-16LE", "CP936");
    return c;
}

std::string utf16(const QString& text) {
    std::string s;
    s.resize(static_cast<size_t>(text.size()) * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        s[2 * i] = static_cast<char>(u & 0xff);
        s[2 * i + 1] = static_cast<char>(u >> 8);
    }
    return s;
}

// Code page 936 keeps the bytes 0 to 127 as ASCII, both ways: such a text
// needs no converter (column names, numbers, the letters of the answers).
bool isAscii(const char* bytes, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) > 0x7f) return false;
    return true;
}

bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0x7f) return false;
    return true;
}

}  // namespace

QByteArray encode(const QString& text) {
    if (!text.isEmpty() && isAscii(text)) return text.toLatin1();
    const std::string in = utf16(text);
    // A UTF-16 unit is two bytes; a surrogate pair that fails is skipped unit by unit.
    const std::string out = toGbk().run(in.data(), in.size(), "?", 2);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

bool canEncode(const QString& text) {
    const std::string in = utf16(text);
    bool lossless = true;
    toGbk().run(in.data(), in.size(), "?", 2, &lossless);
    return lossless;
}

QString decode(const char* bytes, qsizetype length) {
    if (length <= 0) return QString();
    if (isAscii(bytes, length)) return QString::fromLatin1(bytes, length);
    const std::string out = fromGbk().run(bytes, static_cast<size_t>(length), std::string("\xfd\xff", 2), 1);
    return QString(reinterpret_cast<const QChar*>(out.data()), static_cast<qsizetype>(out.size() / 2));
}

}  // namespace codepage
