// The toolkit's own texts (file dialogs, standard buttons) in Russian, like
// every text of the program, whatever the system's locale.
#pragma once

namespace lambrika {

// Loads Qt's Russian translation into the application; returns false when
// the translation is not installed (the toolkit's texts then stay English).
// Needs the application object.
bool InstallToolkitTranslation();

}  // namespace lambrika
