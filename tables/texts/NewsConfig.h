// NewsConfig: the catalogue of the news ticker lines. Filled once at start-up by Init().
#pragma once

class NewsConfig {
public:
    NewsConfig() = default;
    void Init();
};
