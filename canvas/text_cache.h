// The rendered boxes of the texts a canvas has written: the flight window
// writes the same captions every 5 ms, and laying text out costs far more
// than copying its pixels.
#pragma once

#include <QImage>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

class TextCache {
public:
    // The box stored for `text`, or null. Looking up allocates nothing.
    const QImage* Find(std::string_view text) const;
    // Stores the box of `text` and returns it. Holds at most kCapacity texts;
    // beyond that the oldest stored one makes room.
    const QImage& Add(std::string_view text, QImage box);

    static constexpr std::size_t kCapacity = 64;

private:
    struct Entry {
        std::string text;
        QImage box;
    };
    std::vector<Entry> m_entries;
    std::size_t m_oldest = 0;  // replaced next once full
};

}  // namespace lambrika
