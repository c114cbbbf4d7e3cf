// The worksheet and the answer key of a set of another problem kind: A4,
// one page per variant, laid out as the wedge's pages. The worksheet gives
// the data, the kind's tasks, a blank for every asked quantity and the
// kind's figure to work on; the key gives every answer and the program's
// drawing of the variant.
#pragma once

#include "core/typed_set.h"

#include <string>
#include <vector>

class QIODevice;

namespace lambrika {

struct TypedPages {
    TypedSetDefinition Definition;
    std::string Header;                  // UTF-8
    std::vector<TypedVariant> Variants;  // from DrawTypedVariants(Definition)
};

// Write the document to `device`; false when the PDF could not be written
// there. Need the application object (fonts).
bool WriteTypedWorksheet(QIODevice& device, const TypedPages& pages);
bool WriteTypedAnswerKey(QIODevice& device, const TypedPages& pages);

}  // namespace lambrika
