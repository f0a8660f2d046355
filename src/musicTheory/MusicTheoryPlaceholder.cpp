// Replaced by the music theory sources.
