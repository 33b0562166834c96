#pragma once
// The OM-RMS90 tables delivered with the program: the packed "OMRMS90.KORMOT" of the generic folder
// of the data tree, unpacked to a plain copy that is read and deleted at once.
#include "vibration/Tabelas_OMRMS90.hpp"

#include <filesystem>

namespace orvalis {

// The tables of the generic folder; when the file is missing the reading fails with a text that
// begins "Falta o Ficheiro", and a damaged file fails with the reader's reason.
Tabelas_OMRMS90 Ler_Tabelas_Do_Programa(const std::filesystem::path& pasta_genericos);

} // namespace orvalis
