// Every data table reader: the input is a table's XML, and its document element names the
// table it is read as. Any text is read or refused with a TableError (logged); nothing else
// may escape, crash or read out of bounds.
#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

#include "baseball/foundation/career/StorageManager.h"
#include "platform/log/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  baseball::StorageManager storage;
  storage.LoadTable(document.document_element().name(), xml, baseball::TableCheck::Complete);
  sv::Debug::ClearLines();
  return 0;
}
