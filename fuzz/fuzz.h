#pragma once
// What every fuzz target shares: a failed property stops the run with the
// input saved by libFuzzer, and the input bytes as text.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace kvfuzz {

// Stops the run when a property does not hold; libFuzzer then saves the
// input that broke it.
inline void Check(bool holds, const char* property, const QString& detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, qPrintable(detail));
    std::abort();
}

// The same, with the detail written only when the property does not hold,
// for properties checked many times on one input.
template <class Detail>
    requires std::is_invocable_r_v<QString, Detail>
inline void Check(bool holds, const char* property, Detail&& detail)
{
    if (!holds)
        Check(false, property, detail());
}

// The input as text: UTF-8 where it is valid, each other byte becoming a
// replacement character, so every character of the text reaches the code.
inline QString Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Takes bytes from the front of the input.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    std::uint8_t Byte()
    {
        if (!size_)
            return 0;
        --size_;
        return *data_++;
    }
    template <class T> T Raw()
    {
        T value{};
        unsigned char* p = reinterpret_cast<unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i)
            p[i] = Byte();
        return value;
    }
    QString Rest() const { return Text(data_, size_); }
    QByteArray RestBytes() const { return QByteArray(reinterpret_cast<const char*>(data_), qsizetype(size_)); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

} // namespace kvfuzz
