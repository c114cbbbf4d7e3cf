/*
 * Looks texts up by linear scan and, once full, overwrites entries in the order they were stored.
 */
#include "canvas/text_cache.h"

#include <utility>

namespace lambrika {

const QImage* TextCache::Find(std::string_view text) const
{
    for (const Entry& entry : m_entries) {
        if (entry.text == text) {
            return &entry.box;
        }
    }
    return nullptr;
}

// A later Add may move or replace the box this reference names.
const QImage& TextCache::Add(std::string_view text, QImage box)
{
    if (m_entries.size() < kCapacity) {
        m_entries.push_back({std::string(text), std::move(box)});
        return m_entries.back().box;
    }
    Entry& entry = m_entries[m_oldest];
    entry.text.assign(text);
    entry.box = std::move(box);
    m_oldest = (m_oldest + 1) % kCapacity;
    return entry.box;
}

}  // namespace lambrika
