// Signing a request and building its address, as every web API call does.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/net/RequestUrl.h"
#include "core/net/StringSecurity.h"

namespace {

// Times signing alone, then whole address building with a plain and a non-ASCII value, over the
// same pieces and id so that the results can be compared.
const std::array<std::string, 3> kPieces{"Ab3De", "f9H", "ijklMNOPqrst012345"};
constexpr const char* kId = "Android_0123456789abcdef0123456789abcdef";
constexpr const char* kTemplate =
    "http://127.0.0.1:8083/api/UserData.php?o=delcurrency&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";

void BM_Sha1Signature(benchmark::State& state) {
    int t = 1700000000;
    // The time moves on by one each pass, so no two iterations sign the same text.
    for (auto _ : state) benchmark::DoNotOptimize(RequestUrl::Sign(t++, kPieces, kId, "-10"));
}
BENCHMARK(BM_Sha1Signature)->Unit(benchmark::kMicrosecond);

void BM_SignedUrl(benchmark::State& state) {
    int t = 1700000000;
    for (auto _ : state) benchmark::DoNotOptimize(RequestUrl::Build(kTemplate, kId, "-10", t++, "0.1.0", 120, kPieces));
}
BENCHMARK(BM_SignedUrl)->Unit(benchmark::kMicrosecond);

// A typed gift code with characters that need encoding.
void BM_SignedUrlGiftCode(benchmark::State& state) {
    // Only the value differs from BM_SignedUrl. Left raw, its ampersand would end the v parameter
    // early.
    int t = 1700000000;
    for (auto _ : state)
        benchmark::DoNotOptimize(RequestUrl::Build(kTemplate, kId, "礼包 CODE&2024", t++, "0.1.0", 120, kPieces));
}
BENCHMARK(BM_SignedUrlGiftCode)->Unit(benchmark::kMicrosecond);

}  // namespace
