#pragma shader "Test/Broken"
void main() { nonsense }
