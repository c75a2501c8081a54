/*
 * Reads a JSON object from disk and puts a new version in place by way of a temporary file. Write
 * serializes first, makes the folders, then writes, syncs and renames, in that order, so the
 * target path never names a half-written file. System call failures go through Fail, which turns
 * errno into an exception.
 */
#include "server/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace wf::server {

namespace {

// Takes the reason from errno, so it must be called before another call can change it.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
    // One write may take only part of the data, so the loop moves on by what was taken. An
    // interrupted call is repeated; a result of 0 counts as failure, or the loop might never end.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("cannot write", path);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

bool JsonFile::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool JsonFile::Read(const std::string& path, rapidjson::Document& doc) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!Exists(path)) return false;
        Fail("cannot read", path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // An empty file is a parse error and throws; it does not count as missing.
    doc.Parse(content.c_str(), content.size());
    if (doc.HasParseError())
        throw std::runtime_error(path + " is not valid JSON: " + rapidjson::GetParseError_En(doc.GetParseError()));
    if (!doc.IsObject()) throw std::runtime_error(path + " does not hold a JSON object");
    return true;
}

void JsonFile::SetString(rapidjson::Document& doc, const std::string& key, const std::string& value) {
    auto& alloc = doc.GetAllocator();
    // Passing the allocator copies the text into the document, so the caller's strings need not
    // outlive it.
    rapidjson::Value v(value.data(), static_cast<rapidjson::SizeType>(value.size()), alloc);
    if (auto found = doc.FindMember(key.c_str()); found != doc.MemberEnd()) {
        found->value = v;
    } else {
        rapidjson::Value k(key.data(), static_cast<rapidjson::SizeType>(key.size()), alloc);
        doc.AddMember(k, v, alloc);
    }
}

void JsonFile::MakeFolders(const std::string& dir) {
    if (dir.empty()) return;
    std::filesystem::path path(dir);
    std::filesystem::path built;
    for (const auto& part : path) {
        // For "a/b" this tries "a", then "a/b". A folder that is already there keeps its mode.
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot create folder", built.string());
    }
}

void JsonFile::Write(const std::string& path, const rapidjson::Document& doc) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    doc.Accept(writer);
    std::string text(buffer.GetString(), buffer.GetSize());
    text += '\n';

    std::string dir = std::filesystem::path(path).parent_path().string();
    MakeFolders(dir);
    // The temporary file sits beside the target because a rename cannot cross file systems.
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0) Fail("cannot create", temp);
    try {
        WriteAll(fd, text.data(), text.size(), temp);
        // Must precede the rename, or a crash could leave the new name on data that never reached
        // the disk.
        if (::fsync(fd) != 0) Fail("cannot sync", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The unlink may overwrite errno, which Fail still has to report.
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail("cannot replace", path);
    }
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // makes the rename itself durable
        ::close(dirFd);
    }
}

}  // namespace wf::server
