/*
 * Hashes a file with SHA-256 and returns the digest as lowercase hex, two characters per byte. The
 * file is read in blocks of 64 KiB, so its size does not affect memory use, and an empty file
 * yields the digest of no data.
 */
#include "engine/archive/file_digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <memory>

namespace eng {

std::optional<std::string> sha256OfFile(const std::string& path) {
    // unique_ptr skips its deleter for a null pointer, so a failed open never reaches fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::array<unsigned char, 64 * 1024> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), read);
    }
    // fread returns 0 both at the end and on an error; without this test a partly read file would
    // get a digest.
    if (std::ferror(file.get())) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA3 becomes "a3".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace eng
