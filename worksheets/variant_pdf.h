// The worksheet and the answer key of a set of variants as PDF documents:
// A4, one page per variant, the page header, the variant's number and the
// set code on every page. The worksheet gives the data, the tasks, blanks
// for the answers and an empty velocity plane for the construction, never
// an answer; the key gives the construction's and the exact answers and the
// program's own diagram of the variant, as vectors.
#pragma once

#include "core/variant_set.h"

#include <string>
#include <vector>

class QIODevice;

namespace lambrika {

struct VariantPages {
    SetDefinition Definition;
    std::string Header = kDefaultSetHeader;  // UTF-8
    std::vector<Variant> Variants;           // from MakeVariantSet(Definition)
};

// Write the document to `device`; false when the PDF could not be written
// there. Need the application object (fonts). Numbers have the decimal
// comma of Russian pages.
bool WriteWorksheet(QIODevice& device, const VariantPages& pages);
bool WriteAnswerKey(QIODevice& device, const VariantPages& pages);

}  // namespace lambrika
