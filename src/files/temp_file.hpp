// A private temporary file that removes itself.
#pragma once

#include "core/base/descriptor.hpp"

#include <string>

namespace vesk {

class TempFile {
public:
    /// The name gets the extension of `model_name`, for the sake of programs that go by it.
    /// After a failure the descriptor is closed; see last_error().
    explicit TempFile(std::string_view model_name);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& path() const { return path_; }
    Descriptor& descriptor() { return descriptor_; }

    /// For as long as the file holds the only copy of something, it is to stay.
    void set_precious(bool precious) { remove_at_end_ = !precious; }

private:
    std::string path_;
    Descriptor descriptor_;
    bool remove_at_end_ = false;
};

void report_temp_file_error(std::error_code error);

} // namespace vesk
