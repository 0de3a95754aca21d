#pragma once
// Key-by-key access to an INI file on disk. Every write reads the file, changes one key
// and writes the file back (atomically): a new section goes to the end of the file, a new
// key to the end of its section, an existing key is replaced in place. Everything else in
// the file, comments included, is kept as it stands.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zum {

class ProfileFile {
  public:
    explicit ProfileFile(std::string fileName);

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Raise "Unable to write to %s" with the file's path and the system's reason when the
    // file cannot be written (a target that is no regular file included), and
    // the reason when the name or value cannot be stored (IniWriteRules.h); the file is then
    // left as it was.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    const std::string& fileName() const { return fileName_; }

  private:
    std::string fileName_;
};

}  // namespace zum
