// What turns a stream at a corner or where waves meet.
#pragma once

namespace lambrika {

enum class WaveKind {
    None,       // nothing turns the stream
    Shock,      // a weak attached oblique shock turns the stream into itself
    Expansion,  // a centred Prandtl-Meyer fan turns it away
};

}  // namespace lambrika
